#pragma once

#include <string_view>

#include "framework/Prelude.h"

class CJXLabelTTF;
class CJXLayer;

/// How a shield looks.
enum class E_LAYER_TYPE : uint32_t {
    Bare = 0,
    Dimmed = 1,  ///< black at the given opacity
    Opaque = 2,
    Clear = 3,
    Loading = 4,  ///< dimmed, with a caption
};

/// The modal backdrop: while open it darkens all that is drawn beneath it, and swallows the touches aimed
/// there. Draw order alone decides what it blocks. It starts closed; addShield makes an open one.
class CJXShield : public Creatable<CJXShield, Layer> {
public:
    static constexpr uint8_t kUsualOpacity = 200;

    bool init(E_LAYER_TYPE type, uint8_t opacity = kUsualOpacity);

    void openShield(bool open);
    void setText(std::string_view text);
    /// For a backdrop smaller than the window.
    void setSize(Size size);

private:
    E_LAYER_TYPE m_type = E_LAYER_TYPE::Bare;
    CJXLayer* m_blocker = nullptr;
    ColorLayer* m_black = nullptr;
    CJXLabelTTF* m_text = nullptr;
};
