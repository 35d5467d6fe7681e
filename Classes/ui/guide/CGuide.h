#pragma once

#include <cstdint>
#include <optional>

#include "data/tables/rows/TextId.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

namespace engine {
class RenderTexture;
}
class DragDemonstration;
struct T_Guide;
struct T_GuidePage;

/// The tutorial overlay. Each page of a guide says its lines and then asks for one step: a tap, for which
/// all else is dimmed and blocked, or a drag, which a finger demonstrates. The screen that receives the
/// step moves the guide on through the pop-up host.
class CGuide : public Creatable<CGuide, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Guide;

    bool init() override;
    void setUpdate(bool show, unsigned) override;
    bool onTouchBegan(const Touch& touch) override;

    /// A guide without a row has no pages.
    void startGuide(int guideId);
    /// Moves on by one page, or ends the guide after its last.
    void nextPage();
    /// Also while the overlay is paused.
    bool isRunning() const { return m_isGuiding; }
    /// Hides the overlay and forgets the running guide.
    void stop();

    /// The hole in the dimming, while a page waits for its tap.
    std::optional<Rect> getTapArea() const;

    bool isGuideFinished(int guideId) const;
    void requGuideFinished(int guideId, bool report);

private:
    enum class Display : uint8_t { Dialog, Tap, Drag };

    void setGuideNext();
    void _setCurGuideInfo();
    void display(Display what);
    void _setDialog(TextId line);
    void _setClick(const T_GuidePage& page);
    void _setSlide(const T_GuidePage& page);

    engine::RenderTexture* m_dimming = nullptr;
    Handle<Sprite> m_clickArea;  ///< no child: it only cuts the hole
    Sprite* m_arrow = nullptr;
    DragDemonstration* m_finger = nullptr;
    Sprite* m_dialogFrame = nullptr;
    CJXLabelFont* m_dialog = nullptr;
    Sprite* m_character = nullptr;

    Display m_display = Display::Dialog;
    Vec2 m_start{360, 700};
    Vec2 m_end{100, 200};
    const T_Guide* m_guide = nullptr;
    int m_guideId = 0;
    size_t m_page = 0;
    size_t m_line = 0;
    bool m_isGuiding = false;
};
