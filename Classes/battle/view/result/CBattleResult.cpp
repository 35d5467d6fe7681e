// The victory screen's widgets, its figures, and the way out of it.
#include "battle/view/result/CBattleResult.h"

#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CopyMap_Normal.h"
#include "adventure/tower/CClimbTower.h"
#include "battle/view/result/AfterBattle.h"
#include "battle/view/result/ExperienceBar.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "home/CMainMenu.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/popups/Greeting.h"

namespace {

constexpr TextId kEliteOpened{40890};  // %s: its name
/// The elite dungeon that opens with the end of world w is named by this text id plus w.
constexpr int kEliteNamesBase = 20999;
constexpr uint8_t kFirstWorldWithElite = 2;

constexpr char kGoldCaption[] = "获 得 金 币";
constexpr char kExperienceCaption[] = "获 得 经 验";
constexpr char kGodJadeCaption[] = "获 得 神 魄";
constexpr std::string_view kExperiencePlate = "BattleResult_ExpNumBG.png";
// The row of experience or god jade, which a tower battle changes.
constexpr int kSecondRowPlateTag = 101;
constexpr int kSecondRowCaptionTag = 201;

// A player without a name goes to the cartoon with no scene running, and the main menu is not
// touched. A named player goes to the home screen and is greeted after the change of scene.
void leaveTutorial() {
    if (!player().hasName()) {
        popups().openCartoon(CartoonKind::AfterFirstBattle);
        gameManager().runScene(E_Scene_State::None);
        return;
    }
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(MenuState::Home);
    gameManager().runScene(E_Scene_State::MainMenu);
    greetPlayer();
}

}  // namespace

bool CBattleResult::init() {
    if (!CBigCenterFrame::init(/*withCloseButton=*/false)) return false;
    SetNodeJXPosition(m_centerLayer, {320, 469});
    m_victoryAnimation = addArmature(m_centerLayer, "Js_Vector2", {320, 590}, {.z = 1});
    createTally();
    m_prizes = addGroup(m_centerLayer, {}, {.z = 2});
    createButtons();
    m_levelUpAnimation = addArmature(m_centerLayer, "Js_LVup1", {320, 250}, {.z = 3});
    setTouchEnabled(true);
    return true;
}

void CBattleResult::createTally() {
    // The ribbon stays while the rest waits for the victory's animation.
    addPicture(m_centerLayer, "RibandBG.png", {320, 772});
    m_tally = addGroup(m_centerLayer, {}, {.z = 2});
    m_title = addLabel(m_tally, FontStyle::Text30, "", {320, 780}, {.maxWidth = 320});
    m_goldRow = addGainRow("BattleResult_GoldNumBG.png", kGoldCaption, 635);
    m_secondRow = addGainRow(kExperiencePlate, kExperienceCaption, 570);
    m_secondRow.plate->setTag(kSecondRowPlateTag);
    m_secondRow.caption->setTag(kSecondRowCaptionTag);
    m_experience = addNode(m_tally, ExperienceBar::create(), {380, 515});
    // Created without a picture, because showHeading sets one for the level's reward and another
    // for the drops.
    m_heading = addPicture(m_tally, "", {320, 470});
    m_stars = addGroup(m_tally);
}

CBattleResult::GainRow CBattleResult::addGainRow(std::string_view picture, const char* caption, float y) {
    // The braces fill GainRow by position: plate, caption, amount, before. The last three share a
    // type, so swapping them would still compile but write figures into the wrong label.
    return {addPicture(m_tally, picture, {310, y}),
            addLabel(m_tally, FontStyle::Text22, caption, {230, y + 5}),
            addLabel(m_tally, FontStyle::Number30, "", {440, y + 5}),
            addLabel(m_tally, FontStyle::Number30, "", {280, y + 5},
                     {.align = HAlign::Right, .box = {300, 30}, .hidden = true})};
}

void CBattleResult::createButtons() {
    m_okButton = addButton(m_centerLayer, "new_ui/btn_6.png", {480, 150},
                           {.caption = texts::kOk,
                            .font = FontStyle::Text30,
                            .onClick = [this] { OnSureBtnClicked(); },
                            .silent = true,
                            .z = 2});
    m_shareButton = addButton(m_centerLayer, "new_ui/btn_6.png", {160, 150},
                              {.caption = texts::kShare,
                               .captionAt = {0, 2},
                               .font = FontStyle::Text30,
                               .onClick = OnShareBtnClicked,
                               .z = 2});
}

void CBattleResult::OnShareBtnClicked() {
    popups().openShare(ShareKind::Victory);
}

// ---- The figures

void CBattleResult::addGold(int gold) {
    // The sum is formed in 64 bits and then clamped, so it cannot wrap: 2147483000 plus 1000 stays
    // at 2147483647, and a negative total becomes 0.
    m_spoils.gold = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_spoils.gold} + gold, 0, INT32_MAX));
}

void CBattleResult::setRepeatFactors(uint8_t heroes, uint8_t items) {
    m_spoils.heroFactor = heroes;
    m_spoils.itemFactor = items;
}

void CBattleResult::refreshBattleInfo() {
    // The detail of a dropped hero has other ways out than back to this screen.
    if (std::exchange(m_awayAtHeroDetail, false)) {
        // The screen was left through a hero's detail, where setUpdate ignores hiding, so the old
        // result is still in place. Were m_swept kept, the next victory would be treated as a
        // sweep, with full stars and no follow-up.
        m_swept = false;
        // This also empties the spoils, so the drops of the coming battle do not add to the
        // abandoned ones.
        clearShow();
    }
    // These figures have to be taken before the gains are credited. The experience bar likewise
    // remembers the present level, from which it later fills and tells whether a level was gained.
    m_goldRow.before->setString(player().getGold());
    m_secondRow.before->setString(player().getExp());
    m_experience->startFromPlayer();
}

void CBattleResult::refreshCarbonInfo(int gold, int experience, int godJade, uint8_t, uint16_t dungeonId) {
    m_dungeonId = dungeonId;
    m_spoils.gold = gold;
    m_goldRow.amount->setString(gold);

    // The same widgets serve all battles, so plate and caption are set in both cases. Otherwise a
    // story battle after a tower battle would still show god jade.
    const bool inTower = player().battle().kind == BattleKind::Tower;
    setPicture(m_secondRow.plate, inTower ? "BattleResult_GodJadeNumBG.png" : kExperiencePlate);
    m_secondRow.caption->setString(inTower ? kGodJadeCaption : kExperienceCaption);
    m_secondRow.amount->setString(inTower ? godJade : experience);

    // In a world-boss battle the title comes from the boss's current dungeon, while m_dungeonId
    // keeps the id that was passed in and decides what follows on OK.
    if (const T_DungeonInfo* dungeon = foughtDungeon(dungeonId)) {
        m_title->setString(dungeon->name);
        logInfo("nameID = %d", codeOf(dungeon->name));
    }
}

// ---- Leaving

void CBattleResult::OnSureBtnClicked() {
    playClick();
    // Cleared before hiding, because setUpdate returns at once while this flag is set and the
    // screen would keep its drops and widgets.
    m_awayAtHeroDetail = false;
    setShow(false, 0);
    if (m_dungeonId == kFirstDungeonId) return leaveTutorial();

    // The friendship offer takes the place of the notices rather than preceding them. Reading the
    // flag also resets it, so one offer is made for one request.
    if (std::exchange(m_offersFriendship, false)) {
        popups().show(PopupKind::AidFriendOffer);
    } else {
        _progressOpenNewFunction();
    }
    // A sweep was settled without a battle, so there is no battle scene to leave and no tower,
    // boss or new world to follow up.
    if (!std::exchange(m_swept, false)) followUpBattle();
}

void CBattleResult::followUpBattle() {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(m_dungeonId);
    // An unknown dungeon counts as a tutorial, which matches none of the cases below, so the null
    // row is not dereferenced and only the change of scene remains.
    const DungeonKind kind = dungeon ? dungeon->kind : DungeonKind::Tutorial;
    if (kind == DungeonKind::Tower) {
        if (auto* tower = menuScreen<CClimbTower>()) tower->setFloorRewardPending(true);
        returnToTower();
    }
    gameManager().runScene(E_Scene_State::MainMenu);
    if (kind == DungeonKind::WorldBoss) showWorldBossEarnings();
    if (kind == DungeonKind::Story) announceNewWorld(dungeon->worldId);
}

void CBattleResult::announceNewWorld(uint8_t clearedWorldId) {
    auto* maps = existingScreen<CCopyMain>();
    // The flag is asked for only when the maps exist. Without it the cleared world has opened
    // nothing new, and neither the map's action nor the elite notice is due.
    if (!maps || !maps->getNormalMap()->takeOpenNewWorldFlag()) return;
    maps->getNormalMap()->OpenDungeronAction();
    // World 1 opens no elite dungeon, so it stops after the map's action. World 2 is the first
    // that does, and it alone refreshes the elite numbers.
    if (clearedWorldId < kFirstWorldWithElite) return;
    if (clearedWorldId == kFirstWorldWithElite) maps->RefreshEliteNums();
    // For world 2 the name is text 20999 + 2 = 21001.
    showSuccess(formatText(kEliteOpened, textOf(static_cast<TextId>(kEliteNamesBase + clearedWorldId))));
}
