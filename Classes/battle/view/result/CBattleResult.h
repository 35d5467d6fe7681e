#pragma once

#include <cstdint>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The victory screen: stars, gains and drops.
class CBattleResult : public Creatable<CBattleResult, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Victory;

    bool init() override;

    void resetDropNums();
    void addGold(int gold);
    void addHero(uint16_t baseId);
    void addItem(uint16_t itemId);
    int getGoldNum() const;
    int getHeroNum() const;
    int getItemsNum() const;
    /// Notes the player's gold, experience and level before a battle or sweep.
    void refreshBattleInfo();
    void refreshCarbonInfo(int gold, int experience, int godJade, uint8_t stars, uint16_t dungeonId);
    void setEvaluateIcon(uint8_t dungeonKind);
    /// How many times the drops are listed while the dungeon-gift activity multiplies them.
    void setRepeatFactors(uint8_t heroes, uint8_t items);
    void setSwept(bool swept);
    /// Whether OK leads to the offer to befriend the aid player.
    void setOfferFriendship(bool offer);
    void OnSureBtnClicked();
};
