#pragma once

#include <cstdint>
#include <string>

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct T_PlotInfo;

/// Tells a story scene page by page, and then hands the battle back.
class CPlot : public Creatable<CPlot, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Plot;
    /// The one plot that is told outside a battle.
    static constexpr uint16_t kStartingPetPlot = 1001;

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    /// Opens the dungeon's first plot with that trigger, a PlotCue. The wave and the round count only for
    /// PlotCue::Round. False when there is none, or no real battle is on.
    bool openPlot(uint16_t dungeonId, uint8_t trigger, uint8_t wave, uint8_t round);
    bool openPlotById(uint16_t plotId);

private:
    void _setPlotPageInfo();
    void _actionHero();
    void _setPosInfo();
    void resumeBattle() const;

    Sprite* m_portrait = nullptr;
    Sprite* m_frame = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_leftText = nullptr;
    CJXLabelFont* m_rightText = nullptr;

    const T_PlotInfo* m_plot = nullptr;
    size_t m_page = 0;
    uint8_t m_trigger = 0;
    uint8_t m_round = 0;

    // The speaker carries over from one plot to the next.
    uint16_t m_speakerPicture = 0;
    std::string m_speakerName;
    bool m_speakerOnRight = true;
    bool m_portraitMoving = false;
};
