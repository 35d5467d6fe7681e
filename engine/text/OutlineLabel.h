#pragma once

#include "engine/graphics/Texture.h"
#include "engine/text/Label.h"

namespace engine {

/// Text in an outline typeface at any size. The typeface "Name" is the file "fonts/Name.ttf" on the search
/// paths. Without it the label draws in "fonts/default.ttf" and logs the file as missing content; with
/// neither, the label is created but draws nothing.
class OutlineLabel : public Creatable<OutlineLabel, Label> {
public:
    bool init(std::string_view text, std::string_view typeface, float fontSize, Size box = {},
              HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    std::string getTraits() const override {
        return "size " + traitNumber(m_fontSize) + " typeface " + m_typeface;
    }

protected:
    void onLaidOut() override { m_lineTextures.clear(); }
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::string m_typeface;
    float m_fontSize = 0;
    std::vector<Handle<Texture>> m_lineTextures;
};

}  // namespace engine
