#pragma once

#include <cstdint>

#include "battle/view/result/BattleSpoils.h"
#include "data/tables/rows/Codes.h"
#include "ui/KitFwd.h"
#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

namespace engine {
class Armature;
}
class ExperienceBar;

/// The victory screen, which also settles a sweep. It slides in and shows, one after the other, the stars,
/// the experience, a level's reward and the drops. During a battle it collects those drops.
class CBattleResult : public Creatable<CBattleResult, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::Victory;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    /// A tap skips the experience, or closes the level's reward.
    bool onTouchBegan(const Touch& touch) override;

    // The drops

    void resetDropNums() { m_spoils = {}; }
    void addGold(int gold);
    void addHero(uint16_t baseId) { m_spoils.addHero(baseId); }
    void addItem(uint16_t itemId) { m_spoils.addItem(itemId); }
    int getGoldNum() const { return m_spoils.gold; }
    int getHeroNum() const { return m_spoils.heroCount(); }
    int getItemsNum() const { return m_spoils.itemCount(); }
    /// How many times the drops are listed while the dungeon-gift activity multiplies them.
    void setRepeatFactors(uint8_t heroes, uint8_t items);

    // The result

    /// Notes the player's experience and level before a battle or sweep, and forgets an abandoned result.
    void refreshBattleInfo();
    /// The server's gold replaces what was summed during the battle. The stars shown are not these, but the
    /// battle's own.
    void refreshCarbonInfo(int gold, int experience, int godJade, uint8_t stars, uint16_t dungeonId);
    void setEvaluateIcon(DungeonKind kind) { m_kind = kind; }
    void setSwept(bool swept) { m_swept = swept; }
    /// Whether OK leads to the offer to befriend the aid player.
    void setOfferFriendship(bool offer) { m_offersFriendship = offer; }

    void OnSureBtnClicked();
    /// What follows a victory: the questionnaire once for each player, or else the notice of newly opened
    /// functions and the guide to a waiting star chest.
    static void _progressOpenNewFunction();

private:
    /// How far the showing has come.
    enum class Phase { Opening, Skippable, LevelReward, Drops };

    struct GainRow {
        Sprite* plate = nullptr;
        CJXLabelFont* caption = nullptr;
        CJXLabelFont* amount = nullptr;
        /// What the player had before the battle: filled but kept hidden, beside the gain that replaced it
        /// on screen, so that a layout showing both needs no new data.
        CJXLabelFont* before = nullptr;
    };

    // CBattleResult.cpp
    void createTally();
    GainRow addGainRow(std::string_view picture, const char* caption, float y);
    void createButtons();
    static void OnShareBtnClicked();
    void followUpBattle();
    void announceNewWorld(uint8_t clearedWorldId);

    // CBattleResultShow.cpp
    void slideIn();
    void _callVectorIconAct();
    void _callStarAct();
    void _callStarEft(Node* node);
    void _callExpAction();
    void showLevelRewardOrDrops();
    void _creatLevelUpAct(const T_Reward& reward);
    void _createGet();
    void addDropCell(Node* row, int index, const BattleSpoils::Entry& entry);
    void _onOpenHeroResumeBtnClickes(uint16_t baseId);
    void showHeading(std::string_view picture);
    void showButtons();
    void clearShow();

    BattleSpoils m_spoils;
    uint16_t m_dungeonId = 0;
    DungeonKind m_kind = DungeonKind::Tutorial;
    Phase m_phase = Phase::Opening;
    bool m_swept = false;
    bool m_offersFriendship = false;
    bool m_awayAtHeroDetail = false;  ///< hiding and showing then change nothing

    Armature* m_victoryAnimation = nullptr;
    Armature* m_levelUpAnimation = nullptr;
    Node* m_tally = nullptr;
    CJXLabelFont* m_title = nullptr;
    GainRow m_goldRow;
    GainRow m_secondRow;
    ExperienceBar* m_experience = nullptr;
    Sprite* m_heading = nullptr;
    Node* m_stars = nullptr;
    Node* m_prizes = nullptr;  ///< holds the level's reward, and then the drops
    CJXButton* m_okButton = nullptr;
    CJXButton* m_shareButton = nullptr;
};
