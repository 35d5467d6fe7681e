#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace engine {

/// A named part of a texture.
class SpriteFrame : public Creatable<SpriteFrame, Counted> {
public:
    /// All of a texture, under the texture's name. Fails on null.
    bool init(Texture* texture);
    /// `area` is in pixels from the texture's top-left corner.
    bool init(Texture* texture, const Rect& area, std::string_view name);

    Texture* getTexture() const { return m_texture; }
    const Rect& getArea() const { return m_area; }
    Size getSize() const { return m_area.size; }
    const std::string& getName() const { return m_name; }

private:
    Handle<Texture> m_texture;
    Rect m_area;
    std::string m_name;
};

/// The frames of the loaded sheets, by name. A sheet is a text file:
///
///     picture FILE              (beside the sheet)
///     frame X Y WIDTH HEIGHT NAME
class SpriteFrameCache {
public:
    /// Adds a sheet's frames, cut from `texture` if given, else from the picture that the sheet names.
    /// False, with one log line, when the sheet is missing or corrupt.
    static bool addSheet(std::string_view file, Texture* texture = nullptr);
    /// Forgets a sheet's frames. Sprites that show one keep it.
    static void removeSheet(std::string_view file);
    /// Null, and no log line, when no loaded sheet has the frame.
    static SpriteFrame* find(std::string_view name);
    static void clear();
};

}  // namespace engine
