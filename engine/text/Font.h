#pragma once

#include "engine/core/Counted.h"

namespace engine {

/// What laying out a text needs to know of a font. Fonts are loaded once and shared by the labels;
/// each kind keeps those it loaded until the director shuts down.
class Font : public Counted {
public:
    virtual float getLineHeight() const = 0;
    virtual float getAdvance(char32_t character) const = 0;
};

}  // namespace engine
