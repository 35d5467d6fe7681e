/*
 * Reads sheets into named frames and keeps them in one shared map, each beside the name of the
 * sheet it came from. Loading gathers a sheet's areas apart and touches the map only once the
 * texture is at hand, so a failed load leaves the earlier frames as they were.
 */
#include "engine/graphics/SpriteFrame.h"

#include <map>

#include "engine/core/Lasting.h"
#include "engine/graphics/AtlasFile.h"

namespace engine {
namespace {

struct SheetFrame {
    Handle<SpriteFrame> frame;
    std::string sheet;
};

struct SheetFrames : std::map<std::string, SheetFrame, std::less<>> {};

}  // namespace

bool SpriteFrame::init(Texture* texture) {
    return texture && init(texture, {{}, texture->getSize()}, texture->getName());
}

bool SpriteFrame::init(Texture* texture, const Rect& area, std::string_view name) {
    m_texture = texture;
    m_area = area;
    m_name = name;
    return texture != nullptr;
}

bool SpriteFrameCache::addSheet(std::string_view file, Texture* texture) {
    std::map<std::string, Rect> areas;
    const std::string picture = readAtlasFile(
        file,
        [&areas](AtlasLine& line) {
            const Rect area = line.area();
            if (line.keyword() != "frame" || line.rest().empty()) line.spoil();
            areas[std::string(line.rest())] = area;
        },
        [&areas] { areas.clear(); });
    if (picture.empty()) return false;
    if (!texture) texture = TextureCache::load(picture);
    if (!texture) return false;
    texture->uploadEarly();

    for (const auto& [name, area] : areas) {
        // A name that an earlier sheet also used now belongs to this one, so removing the earlier
        // sheet no longer drops it.
        lasting<SheetFrames>()[name] = {SpriteFrame::create(texture, area, name), std::string(file)};
    }
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view file) {
    // Names are compared as given, so the sheet must be spelt as it was for `addSheet`.
    std::erase_if(lasting<SheetFrames>(), [file](const auto& entry) { return entry.second.sheet == file; });
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) {
    const auto& frames = lasting<SheetFrames>();
    const auto found = frames.find(name);
    // The map keeps its handle; the caller gets a plain pointer.
    return found == frames.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::clear() {
    lasting<SheetFrames>().clear();
}

}  // namespace engine
