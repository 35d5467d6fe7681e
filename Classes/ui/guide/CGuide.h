#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The tutorial overlay.
class CGuide : public Creatable<CGuide, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Guide;

    bool init() override;

    void startGuide(int guideId);
    /// Moves on by one page, or ends the guide after its last.
    void nextPage();
    bool isRunning() const;
    /// Hides the overlay and forgets the running guide.
    void stop();
    bool isGuideFinished(int guideId) const;
    void requGuideFinished(int guideId, bool report);
};
