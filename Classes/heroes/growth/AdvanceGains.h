#pragma once

#include <array>
#include <string>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct OwnedHero;
struct T_HeroInfo;

/// All that a stage adds to HP, attack and speed, in ten-thousandths of the hero's advance base values.
using AdvanceRates = std::array<int, 3>;

/// 0 for what the table does not list.
AdvanceRates advanceRatesAt(uint8_t stars, uint8_t stage);
/// "+21", or "+0.30" for speed. `stat` is a place in AdvanceRates.
std::string advanceGainText(const T_HeroInfo& kind, std::size_t stat, int rate);

/// The drawer at the right edge of the advance screen, with all that advancing has brought the hero so far.
class AdvanceGains : public Creatable<AdvanceGains, Node> {
public:
    bool init() override;

    void show(const OwnedHero& hero);
    void close();

private:
    void OnAttUpInfoBgClicked() { _actionAttInfoBg(); }
    /// Slides it open, or shut.
    void _actionAttInfoBg();

    bool m_open = false;
    CJXButton* m_drawer = nullptr;
    std::array<Sprite*, 2> m_arrows{};
    CJXLabelFont* m_starName = nullptr;
    CJXLabelFont* m_stage = nullptr;
    std::array<CJXLabelFont*, 3> m_gains{};
};
