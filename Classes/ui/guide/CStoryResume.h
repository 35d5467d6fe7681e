#pragma once

#include <cstdint>

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Shows a story stage's summary while its battle is being entered. If the battle's monsters arrive
/// meanwhile, it is the summary that starts the battle, at a tap or after five seconds.
class CStoryResume : public Creatable<CStoryResume, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::StorySummary;

    bool init() override;
    void setUpdate(bool show, unsigned) override;
    bool onTouchBegan(const Touch& touch) override;

    /// Shows nothing for a stage that is cleared or has no summary.
    void setResume(uint16_t dungeonId);

private:
    void finish();

    CJXLabelFont* m_text = nullptr;
};
