/*
 * Drives the battle's menu bar by taps, held touches and direct calls, and compares what is on
 * screen with the state of the battle. MenuBarTest runs on the offline battle, while
 * MenuBarWithServerTest enters a dungeon first, for the aid hero, earned privileges and kept
 * drops. Skills are charged by hand through chargeSkill() instead of playing rounds. Touches go to
 * fixed screen positions, so moving a button in the layout means changing the constants here.
 */
#include "battle/view/CBattleMenu.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/hud/BattleHud.h"
#include "battle/view/input/AutoBattle.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/Text.h"
#include "desktop/Sights.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "tests/battle/view/BattleViewTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/Builders.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using MenuBarTest = BattleViewTest;
using MenuBarWithServerTest = ServerBattleTest;

constexpr Vec2 kFirstIcon{65, 118};
// The icons stand 127 apart, so slot 1 is at 65 + 127 = 192.
constexpr Vec2 kSecondIcon{192, 118};
constexpr Vec2 kAidButton{570, 126};
constexpr Vec2 kSpeedButton{50, 230};
constexpr Vec2 kSettingsButton{590, 230};
constexpr Vec2 kAutoButton{600, 900};
constexpr uint16_t kStage = 104;

CBattleMenu& menu() {
    return *battleLayer().getBattleMenu();
}

// Zero rounds left makes the skill ready. The menu is refreshed explicitly after the change, so
// that the bar shows the new count.
void chargeSkill(uint8_t slot) {
    pveBattle().GetHero(slot)->SetSklRound(0);
    menu().refreshRound(slot, false);
}

TEST_F(MenuBarTest, OnlyTheAttackersReadySkillIsArmedAndItsCutInBlocksEveryTouch) {
    // Neither tap may arm anything: the attacker in slot 0 is not charged yet, and slot 1 is
    // charged but does not attack.
    tap(kFirstIcon);
    chargeSkill(1);
    tap(kSecondIcon);
    EXPECT_FALSE(battleLayer().isDoUniqueSkl());

    chargeSkill(0);
    // Each tap toggles the skill. The odd number of taps leaves it armed for the launch below.
    for (const bool armed : {true, false, true}) {
        tap(kFirstIcon);
        EXPECT_EQ(battleLayer().isDoUniqueSkl(), armed);
        EXPECT_EQ(seesPicture("UniqueStart.png"), armed);
        EXPECT_EQ(seesPicture("UniStartIcon.png"), armed);
    }

    // Kept to recognise a restart, which would put another layer in this one's place.
    const CBattleUI* layer = gameManager().getBattleUI();
    const CStaticDB& tables = *CStaticDB::Instance();
    const uint16_t uniqueSkill = tables.getHeroInfo(pveBattle().GetHero(0)->GetBaseID())->ActiveSklID;
    launchToward({320, 900});
    // The skill's name on screen marks the cut-in, so the two taps that follow fall within it.
    ASSERT_TRUE(waitText(textOf(tables.getSkillInfo(uniqueSkill)->name)));
    tap(kAutoButton);
    tap(kSettingsButton);  // would restart the battle
    EXPECT_FALSE(pveBattle().IsAutoBattle());
    ASSERT_EQ(gameManager().getBattleUI(), layer);

    ASSERT_TRUE(waitUntil([] { return pveBattle().GetState() == kPveStateHeroAttack; }, "the launch"));
    EXPECT_FALSE(seesText("Comet Rush"));
    EXPECT_FALSE(seesPicture("UniStartIcon.png"));
    // The same tap that was ignored during the cut-in works now, which shows that the position
    // does hit the button.
    tap(kAutoButton);
    EXPECT_TRUE(pveBattle().IsAutoBattle());
}

TEST_F(MenuBarTest, AHeldIconTellsAboutItsHeroAndArmsNothing) {
    chargeSkill(0);
    // A touch that begins without ending keeps the icon held. It has to be ended explicitly, here
    // and in the other tests that hold an icon.
    Input::touch(TouchPhase::Began, kFirstIcon);
    wait(2);
    EXPECT_TRUE(seesText("Fire Lion"));
    EXPECT_TRUE(seesText("Comet Rush"));
    EXPECT_TRUE(seesText("111.00"));

    Input::touch(TouchPhase::Ended, kFirstIcon);
    wait(1);
    EXPECT_FALSE(seesText("Fire Lion"));
    EXPECT_FALSE(battleLayer().isDoUniqueSkl());

    // A talent that its table lacks shows nothing, not the talent of the hero held before.
    const CStaticDB& tables = *CStaticDB::Instance();
    const uint16_t first = pveBattle().GetHero(0)->GetBaseID();
    const uint16_t second = pveBattle().GetHero(1)->GetBaseID();
    // With the same kind of hero in both slots, the change below would alter the first hero's
    // talent too, and the test would prove nothing.
    ASSERT_NE(first, second);
    const T_HeroInfo& firstKind = *tables.getHeroInfo(first);
    ASSERT_FALSE(firstKind.talentIds.empty());
    const std::string firstTalent = textOf(tables.getTalentInfo(firstKind.talentIds.front())->description);
    // The battle test reads its tables afresh on every start, so the change ends with this battle.
    const_cast<T_HeroInfo&>(*tables.getHeroInfo(second)).talentIds = {65000};
    ASSERT_EQ(tables.getTalentInfo(65000), nullptr);
    // The first hero is held again so that its talent has just been on the panel when the second
    // hero's icon is touched.
    Input::touch(TouchPhase::Began, kFirstIcon);
    wait(2);
    ASSERT_TRUE(seesText(firstTalent));
    Input::touch(TouchPhase::Ended, kFirstIcon);
    wait(1);
    Input::touch(TouchPhase::Began, kSecondIcon);
    wait(2);
    EXPECT_TRUE(seesText(textOf(tables.getHeroInfo(second)->name)));
    EXPECT_FALSE(seesText(firstTalent));
    Input::touch(TouchPhase::Ended, kSecondIcon);
}

TEST_F(MenuBarTest, TheLayerTheBarAndTheHeldPanelKeepTheirLayout) {
    for (int slot = 0; slot < 4; ++slot) {
        // Revive buttons are found by tag, 100 plus the slot: 100 to 103.
        const Node* revive = battleLayer().getChildByTag(100 + slot);
        EXPECT_TRUE(dynamic_cast<const CJXButton*>(revive) && revive->getZOrder() == 104) << slot;
    }
    for (const Node* child : battleLayer().getChildren()) {
        const auto* button = dynamic_cast<const CJXButton*>(child);
        if (button && showsPicture(button->getSprite(), "btn_6.png")) {
            EXPECT_EQ(button->getPosition(), Vec2(320, 500));
            EXPECT_FLOAT_EQ(captionOf(button)->getFontSize(), 40);
        }
    }

    // A charge bar of the bubble is there, but never seen.
    for (const char* part : {"BattleRoundPrgBg.png", "BattleRoundPrg_1.png"}) {
        SCOPED_TRACE(part);
        // The lookup has to find the bar even though it is fully transparent. Its opacity is what
        // the test is about.
        const Node* bar = findPlaced(&menu(), part);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getOpacity(), 0);
    }
    // Every counter box carries its sparks, the wave's and the round's too.
    int boxes = 0;
    for (const Node* box : menu().getChildren()) {
        if (!showsPicture(box, "battle_NumBG.png")) continue;
        const auto* sparks = findChild<ParticleEmitter>(box);
        EXPECT_TRUE(sparks && sparks->getPosition() == Vec2(100, 20)) << boxes;
        // The gold box's icon and label lie at z 0, every other box's contents at 1.
        for (const Node* shown : box->getChildren()) {
            if (shown != sparks) {
                // The variable counts the boxes met so far, so 0 means the first in child order,
                // the gold box. The sparks are left out because the rule is only about icon and
                // label.
                EXPECT_EQ(shown->getZOrder(), boxes == 0 ? 0 : 1) << boxes;
            }
        }
        ++boxes;
    }
    EXPECT_EQ(boxes, 5);
    EXPECT_TRUE(
        showsPicture(findPlaced(&menu(), "battle_reinFrame.png")->getChildByTag(1001), "HeroIcon_1.png"));
    // A slot's icon and its ready button are tagged with the slot.
    for (int slot = 0; slot < 4; ++slot) {
        const auto* icon = dynamic_cast<const CJXButton*>(menu().getChildByTag(slot));
        ASSERT_NE(icon, nullptr) << slot;
        EXPECT_EQ(icon->getPosition(), Vec2(65 + 127 * slot, 118));
        EXPECT_NE(findTagged<CJXButton>(icon, slot), nullptr) << slot;
    }

    // The panel shows the hero whose icon is held, so its texts are compared between touching the
    // icon and letting go.
    Input::touch(TouchPhase::Began, kFirstIcon);
    wait(1);
    const CStaticDB& tables = *CStaticDB::Instance();
    const T_HeroInfo& hero = *tables.getHeroInfo(pveBattle().GetHero(0)->GetBaseID());
    const std::string talent = textOf(tables.getTalentInfo(hero.talentIds.front())->description);
    const std::string uniqueSkill = textOf(tables.getSkillInfo(hero.ActiveSklID)->name);
    const std::string friendSkill = textOf(tables.getSkillInfo(hero.PassiveSklID)->name);
    const Node* panel = findPlaced(&menu(), "changeHero_BG.png")->getParent();
    expectPlaced(panel, {{textOf(TextId{40035}), {575, 133}, 1, FontStyle::Text20},
                         {uniqueSkill, {448, 133}, 1, FontStyle::Text20},
                         {friendSkill, {448, 92}, 1, FontStyle::Text18},
                         {talent, {448, 51}, 1, FontStyle::Text20}});
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(panel, uniqueSkill)), -150);
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(panel, friendSkill)), -135);
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(panel, talent)), -200);
    Input::touch(TouchPhase::Ended, kFirstIcon);
}

TEST_F(MenuBarTest, TheRoundCaptionIsSingularOnlyAfterOneRound) {
    // 11 ends in a 1 but still takes the plural, and the second 1 checks that the caption finds
    // its way back to the singular.
    for (const uint32_t round : {1u, 2u, 11u, 1u}) {
        SCOPED_TRACE(round);
        menu().setRound(round);
        const std::optional<desktop::Sight> caption = desktop::findSight(desktop::Sight::Kind::Text, "turn");
        ASSERT_TRUE(caption);
        // The plural caption includes a leading space, and the singular has none.
        EXPECT_EQ(caption->name, round == 1 ? "turn" : " turns");
    }
}

TEST_F(MenuBarTest, TheHpNumberEndsAtTheLatestValueAndAtZeroTheHeroFalls) {
    Hero& hero = *pveBattle().GetHero(1);
    // AlterHp takes a difference, so the target is turned into one: from 7 to 1539 it is +1532.
    // The hud is told right after each change, which starts a roll of the number.
    const auto changeHpTo = [&](int32_t hp) {
        hero.AlterHp(hp - hero.GetHp());
        battleLayer().hud().updateHeroHpUI(1);
    };

    // The second roll is the shorter, and would be over first.
    changeHpTo(7);
    changeHpTo(1539);
    wait(3);
    EXPECT_TRUE(seesText("1539/1540"));

    changeHpTo(0);
    // The hero has no HP left at this point, but its view falls only when the number has rolled
    // down, so it must not have failed yet.
    EXPECT_NE(battleLayer().getHeroUI(1)->getState(), HeroViewState::Failure);
    wait(3);
    EXPECT_EQ(battleLayer().getHeroUI(1)->getState(), HeroViewState::Failure);

    // In the offline battle a tap on the fallen hero's icon is enough to bring it back, with no
    // dialog to confirm.
    tap(kSecondIcon);
    wait(2);
    EXPECT_FALSE(hero.IsDead());
}

TEST_F(MenuBarTest, ABossShowsABarForEachWaveThatIsLeft) {
    menu().callBossHpAction();  // in the first of three waves
    EXPECT_FALSE(seesPicture("BossHpPro_1.png"));
    EXPECT_EQ(menu().getBossFrontBar()->getPictureName(), "BossHpPro_2.png");
    // The trailing bar lies directly beneath the front one, so it shows only where the front bar
    // has already shrunk.
    EXPECT_EQ(menu().getBossTrailingBar()->getZOrder(), menu().getBossFrontBar()->getZOrder() - 1);

    menu().callBossDieHpAction(BossDeath::EarlierWave);
    wait(2);
    EXPECT_FALSE(seesPicture("BattleBoss_HpBG.png"));

    // The panel was hidden by the death in an earlier wave and has to come back complete when a
    // boss is called again.
    menu().callBossHpAction();
    for (const char* part : {"BossHpProBG.png", "BossHpPro_4.png", "BattleBoss_icon.png"}) {
        EXPECT_TRUE(seesPicture(part)) << part;
    }
}

TEST_F(MenuBarWithServerTest, TheAidHeroFliesOnceInTheAttackersPlace) {
    ASSERT_FALSE(player().getAidInfos().empty());
    ASSERT_TRUE(enter(kStage, player().getAidInfos().begin()->first));
    // Both references are taken before the launch. The checks compare addresses, and so follow the
    // same two heroes while slot 0 changes hands.
    const Hero& attacker = attackingHero();
    const Hero& aid = pveBattle().GetAidHero();

    chargeSkill(0);
    tap(kFirstIcon);
    tap(kAidButton);
    EXPECT_EQ(&battleLayer().launchingHero(), &aid);
    // A second tap hands the launch back to the attacker. The skill armed before is no longer
    // armed, but it has not been spent: its ready sign is still there.
    tap(kAidButton);
    EXPECT_EQ(&battleLayer().launchingHero(), &attacker);
    EXPECT_FALSE(menu().isUniqueArmed(0));
    EXPECT_TRUE(seesPicture("UniqueReady.png"));

    tap(kAidButton);
    drag({320, 560}, {320, 400});
    ASSERT_TRUE(waitUntil([] { return pveBattle().GetState() == kPveStateHeroAttack; }, "the launch"));
    // The aid hero takes over slot 0 for its flight, and by the next turn the attacker must be
    // back in it.
    EXPECT_EQ(pveBattle().GetHero(0), &aid);

    ASSERT_TRUE(waitUntil(isAiming, "the next turn"));
    EXPECT_EQ(pveBattle().GetHero(0), &attacker);
    EXPECT_TRUE(seesPicture("willUseRein.png"));
    // The aid hero has flown once, so the button must not choose it again.
    tap(kAidButton);
    EXPECT_FALSE(pveBattle().IsUseAidHeroCur());
}

TEST_F(MenuBarWithServerTest, DoubleSpeedAndAutoBattleMustBeEarned) {
    // A speed just short of 2 has to count as 2 after entering, or the step down to 1.5 below
    // would start from an odd value.
    gameManager().setBattleSpeed(1.995f);
    constexpr uint16_t kUncleared = 203;
    ASSERT_EQ(player().getDungeonScore(kUncleared), 0);
    ASSERT_TRUE(enter(kUncleared));
    EXPECT_EQ(Scheduler::getTimeScale(), 2);
    tap(kSpeedButton);
    EXPECT_EQ(Scheduler::getTimeScale(), 1.5f);

    // Without charged credit the button only shows a notice, and the speed stays where it was.
    player().setChargeCredit(0);
    tap(kSpeedButton);
    EXPECT_TRUE(seesText("VIP privilege"));
    EXPECT_EQ(Scheduler::getTimeScale(), 1.5f);

    struct Case {
        BattleKind kind;
        uint8_t stars;
        bool allowed;
    };
    // No floor reached yet, so the tower case has nothing that would allow auto battle.
    player().tower().bestFloor = 0;
    for (const auto& [kind, stars, allowed] :
         {Case{BattleKind::Elite, 0, false}, Case{BattleKind::Tower, 0, false},
          Case{BattleKind::WorldBoss, 0, true}, Case{BattleKind::Active, 1, true},
          Case{BattleKind::Story, 2, false}, Case{BattleKind::Story, 3, true}}) {
        // An allowed case leaves auto battle on, and it may be in the middle of a launch. That has
        // to end before auto battle is closed, so that the next tap starts from the off state.
        ASSERT_TRUE(waitUntil([] { return !battleLayer().autoBattle().isLaunching(); }, "the launch"));
        menu().CloseAutoBattle();
        player().battle().kind = kind;
        player().addDungeon({.id = kUncleared, .score = stars});
        tap(kAutoButton);
        // Adding 0 turns the small integers into int, so a failure prints them as numbers and not
        // as characters.
        EXPECT_EQ(pveBattle().IsAutoBattle(), allowed) << codeOf(kind) + 0 << " with " << stars + 0;
    }
    // The last case, a story dungeon with 3 stars, leaves auto battle on. That is why the settings
    // button answers with this text.
    tap(kSettingsButton);
    EXPECT_TRUE(seesText("Switch off auto battle"));
}

TEST_F(MenuBarWithServerTest, KeptDropsAreCountedAgainAndAWildCountIsClamped) {
    constexpr uint16_t kItem = 23;
    constexpr uint16_t kOtherItem = 22;
    // Read before entering, because the kept items are added to the player's stock when the battle
    // resumes.
    const uint16_t owned = player().getItemNums(kItem);
    const uint16_t ownedOthers = player().getItemNums(kOtherItem);
    // This first battle supplies valid hero ids and HP for the state that is kept below.
    ASSERT_TRUE(enter(kStage));

    MSG_RESP_PLAYER_DATA_KEEP_DUNGEON kept;
    kept.progress.dungeonId = kStage;
    // The count of -1 must add nothing, neither reduce the stock nor wrap round to a huge number.
    // The result therefore holds 3 items, all of the first kind, and one hero.
    for (const T_Drop& drop :
         {T_Drop{KeptDropKind::Gold, 0, 4321}, T_Drop{KeptDropKind::Item, kItem, 3},
          T_Drop{KeptDropKind::Item, kOtherItem, -1}, T_Drop{KeptDropKind::Hero, 1, 1}}) {
        kept.entries.append(kept.count, drop);
    }
    for (uint8_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        const Hero& hero = *pveBattle().GetHero(slot);
        kept.heroes[slot] = BattleHeroState{hero.GetID(), hero.GetHp(), 3, 100.0f + 120 * slot, 300};
    }
    player().SaveKeepDungeon(kept);
    ASSERT_TRUE(enter(kStage));

    EXPECT_TRUE(seesText("4321"));
    EXPECT_EQ(popup<CBattleResult>()->getItemsNum(), 3);
    EXPECT_EQ(popup<CBattleResult>()->getHeroNum(), 1);
    EXPECT_EQ(player().getItemNums(kItem), owned + 3);
    EXPECT_EQ(player().getItemNums(kOtherItem), ownedOthers);
    // Resuming uses the kept battle up, so the same drops cannot be added a second time.
    EXPECT_FALSE(player().getKeptBattle().exists());
}

}  // namespace
