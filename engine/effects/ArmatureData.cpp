/*
 * Reads an armature file into movements, parts and keys, and works out a part's pose between keys.
 * The reader goes through the lines first and collects only the names of frames. It then loads the
 * picture and sheet, gives each part its frame, and takes both out of the caches again. Any
 * failure on the way yields no data rather than half an armature.
 */
#include "engine/effects/ArmatureData.h"

#include <algorithm>

#include "engine/graphics/AtlasFile.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Rotation is mixed as a plain number, not along the shorter arc: from 350 to 10 degrees it turns
// back through 180.
Pose mix(const Pose& from, const Pose& to, float share) {
    return {from.position + (to.position - from.position) * share,
            from.scale + (to.scale - from.scale) * share, std::lerp(from.rotation, to.rotation, share),
            std::lerp(from.opacity, to.opacity, share)};
}

class ArmatureReader {
public:
    explicit ArmatureReader(std::string_view file) : m_file(file) {}

    std::optional<ArmatureData> read() {
        const std::string picture = readAtlasFile(
            m_file,
            [this](AtlasLine& line) {
                // A line that does not fit is marked on the line itself, which leaves the outcome
                // to `readAtlasFile`.
                if (!readLine(line)) line.spoil();
            },
            [this] { *this = ArmatureReader(m_file); });
        if (picture.empty()) return std::nullopt;
        if (m_sheet.empty() || m_data.movements.empty()) {
            logError("corrupt file: %s names no sheet or no movement", m_file.c_str());
            return std::nullopt;
        }
        Texture* texture = TextureCache::load(picture);
        if (!texture || !SpriteFrameCache::addSheet(m_sheet, texture)) return std::nullopt;
        // Must run while the sheet is registered, since the frames are looked up in the cache by
        // name.
        const bool complete = takeFrames();
        // The parts hold what they need, so the picture goes with the last armature that shows it.
        SpriteFrameCache::removeSheet(m_sheet);
        TextureCache::remove(picture);
        return complete ? std::optional(std::move(m_data)) : std::nullopt;
    }

private:
    bool readLine(AtlasLine& line) {
        if (line.keyword() == "sheet") {
            // The sheet is named relative to the file's folder. Without a slash, `rfind` gives
            // `npos`, which plus 1 wraps to 0, so the prefix is empty.
            m_sheet = m_file.substr(0, m_file.rfind('/') + 1).append(line.rest());
            return true;
        }
        if (line.keyword() == "movement") {
            // The braces guarantee evaluation from left to right, so name, duration and loop word
            // are taken in the order they stand on the line.
            m_data.movements.push_back({std::string(line.takeWord()), line.decimal(), line.rest() == "loop"});
            // `Armature::update` divides by the duration when it wraps a loop, so zero is refused.
            return m_data.movements.back().duration > 0;
        }
        // Parts belong to the movement read last, and keys to the part read last, so neither may
        // come before its parent.
        if (m_data.movements.empty()) return false;
        std::vector<MovingPart>& parts = m_data.movements.back().parts;
        if (line.keyword() == "part") {
            // One name for each part, kept aside until the sheet is loaded and `takeFrames` can
            // look it up.
            m_frameNames.emplace_back(line.takeWord());
            parts.push_back({.blend = line.rest() == "additive" ? Blend::Additive : Blend::Normal});
            return true;
        }
        return line.keyword() == "key" && !parts.empty() && readKey(line, parts.back().keys);
    }

    static bool readKey(AtlasLine& line, std::vector<MovingPart::Key>& keys) {
        // Seven numbers in this order: time, position x and y, scale x and y, rotation, opacity.
        const MovingPart::Key key{line.decimal(),
                                  {{line.decimal(), line.decimal()},
                                   {line.decimal(), line.decimal()},
                                   line.decimal(),
                                   line.decimal()}};
        // `poseAt` searches by halving and needs sorted times. Equal times are allowed and make a
        // jump.
        const bool inOrder = keys.empty() || keys.back().time <= key.time;
        keys.push_back(key);
        return inOrder;
    }

    bool takeFrames() {
        // Walks the names in step with the parts, which works because both were added in file
        // order.
        auto name = m_frameNames.begin();
        for (Movement& movement : m_data.movements) {
            for (MovingPart& part : movement.parts) {
                part.frame = SpriteFrameCache::find(*name);
                if (!part.frame) {
                    logError("corrupt file: %s, no frame %s in its sheet", m_file.c_str(), name->c_str());
                    return false;
                }
                ++name;
            }
        }
        return true;
    }

    std::string m_file;
    std::string m_sheet;
    std::vector<std::string> m_frameNames;  // of all parts, in order
    ArmatureData m_data;
};

}  // namespace

std::optional<Pose> MovingPart::poseAt(float time) const {
    // The first key at or after `time`. Before the first key and after the last one the part has
    // no pose and is not drawn.
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [time](const Key& key) { return key.time < time; });
    if (next == keys.end()) return std::nullopt;
    // An exact hit needs no neighbour, so the first key works too. Where two keys share a time,
    // the earlier one shows at that moment and the later one starts the next stretch.
    if (next->time == time) return next->pose;
    if (next == keys.begin()) return std::nullopt;
    const Key& last = *std::prev(next);
    // The divisor is above zero, as `last.time` < `time` < `next->time` here. With keys at 1 and
    // 3, time 1.5 gives a share of 0.25.
    return mix(last.pose, next->pose, (time - last.time) / (next->time - last.time));
}

std::optional<ArmatureData> ArmatureData::load(std::string_view file) {
    return ArmatureReader(file).read();
}

}  // namespace engine
