/*
 * Turns the server's boss records and state reports into one of two panels, the open boss or the
 * wait for the next one, and starts the fight. Records gather in m_BossList part by part; the last
 * part makes one of them current through m_NowBossID, and fight() and getBossDungeonId look it up
 * there. setBossState, updateBossState and the open-time count-down end in showBoss, which swaps
 * the panels. Challenge numbers come from the player model. The order in init matters: the groups
 * come before their contents, and the timers last, because they use nodes built earlier.
 */
#include "adventure/boss/CWorld_Boss.h"

#include "adventure/boss/CBossAwardRank.h"
#include "battle/sim/PveBattle.h"
#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "framework/config/CGameXML.h"
#include "home/CTeamDisplay_Sky.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kNextChallengeIn{40628};
constexpr TextId kLastFightDamage{40629};
constexpr TextId kNextBossIn{40656};
constexpr TextId kBuyChallengeTitle{40659};
constexpr TextId kOfferChallenge{40660};  // %d: the price
constexpr TextId kBossNotOpen{40661};
constexpr TextId kNextBossHint{40671};
constexpr TextId kOutOfChallenges{40685};  // %d: the price
constexpr TextId kChallengesFull{40686};

constexpr std::string_view kBossKilled = "Boss被杀";
constexpr std::string_view kOpenTimeLeft = "剩余开放时间";
/// By the reason that the server pushes: the open time has passed, the boss is killed, the event is over.
constexpr std::array<std::string_view, 3> kClosingCaptions{"开放时间已过", kBossKilled, "活动结束"};

constexpr unsigned kWorldBossRules = 2;
constexpr float kRankRefreshSeconds = 60;
constexpr Rgb kNameColor{255, 134, 1};
constexpr Rgb kUnavailableTint{127, 146, 150};

// Touch and tint change together, so a button that looks grey also takes no touch. White is no
// tint: it gives the picture its own colours back.
void setUsable(CJXButton* button, bool usable) {
    button->setTouchEnabled(usable);
    button->setColor(usable ? colors::kWhite : kUnavailableTint);
}

void showAwards(E_BossRank_Type type) {
    if (auto* awards = popup<CBossAwardRank>()) {
        awards->setRankType(type);
        awards->setShow(true, 0);
    }
}

/// Only a quote: the message box checks the configured price, and the server sets the real one.
/// As the server last told: the pay-or-fight checks read the model, not what the screen last drew.
int32_t challengesLeft() {
    return player().worldBoss().challengesLeft;
}

// Whole division makes steps of five purchases: 0 to 4 bought today quote 20, 5 to 9 quote 40, and
// 12 gives (12 / 5 + 1) * 20 = 60.
int quotedChallengePrice() {
    constexpr int kPurchasesPerStep = 5;
    constexpr int kPriceStep = 20;
    return (player().worldBoss().challengesBoughtToday / kPurchasesPerStep + 1) * kPriceStep;
}

}  // namespace

// ---- Layout

bool CWorld_Boss::init() {
    logInfo("CWould_Boss::init");
    if (!MenuScreen::init()) return false;

    m_sky = addChild(CTeamDisplay_Sky::create());
    Layer* root = addCenterLayer(this);
    // showBoss swaps just these two groups. What is added to root itself, such as the buttons, the
    // challenges and the damage lines, stays in view in either state.
    m_nextBossPanel = addGroup(root, {}, {.hidden = true});
    m_bossPanel = addGroup(root);
    CreateSuperMonster(root);
    CreateNextMonster();

    sentWroldBossListMsg();
    _rankRefurbish();
    startTimers();
    return true;
}

void CWorld_Boss::CreateSuperMonster(Node* root) {
    addPicture(m_bossPanel, "MagicCircle.png", {320, 550}, {.scale = 1.7})
        ->run(act::forever(act::sequence(act::fadeIn(2.3f), act::delay(0.05f), act::fadeOut(1.5f))));
    m_bossName =
        addLabel(m_bossPanel, FontStyle::Text30, "", {320, 800}, {.color = kNameColor, .maxWidth = 300});
    m_bossFigure = addPicture(m_bossPanel, "HeroNull_Icon.png", {320, 550});

    createRankButtons(root);
    createChallenges(root);

    const auto addDamageLine = [root](TextId caption, float y) {
        addLabel(root, FontStyle::Text20, caption, {120, y}, {.maxWidth = 124});
        return addLabel(root, FontStyle::Text18, "", {220, y}, {.color = colors::kGreen, .maxWidth = 72});
    };
    m_fightDamage = addDamageLine(kLastFightDamage, 735);
    m_totalDamage = addDamageLine(texts::kTotalDamage, 705);
}

void CWorld_Boss::createRankButtons(Node* root) {
    using enum E_BossRank_Type;
    // The order fixes the look: index 0 gets SuperMonster_Btn1.png at height 780, index 3 gets
    // SuperMonster_Btn4.png at 480. A new entry needs its own pair of pictures.
    const std::array<std::function<void()>, 4> actions{
        [] { popups().show(PopupKind::BossDamageRanks); }, [] { showAwards(LastFightRank); },
        [] { showAwards(TotalRank); }, [] { showAwards(DamageThresholds); }};
    for (size_t index = 0; index < actions.size(); ++index) {
        addButton(root, formatString("SuperMonster_Btn%d.png", index + 1), Vec2(580, 780 - 100 * index),
                  {.icon = formatString("SuperMonster_Font%d.png", index + 1),
                   .iconAt = {0, -30},
                   .onClick = actions[index],
                   .tag = static_cast<int>(index + 1)});
    }
    addButton(root, "Explain.png", {53, 200},
              {.onClick = [] { popups().show(PopupKind::Explanation, kWorldBossRules); }});
    addButton(root, "WorldBossShopIcon.png", {75, 800},
              {.onClick = [] { popups().show(PopupKind::BossShop); }});
}

void CWorld_Boss::createChallenges(Node* root) {
    addPicture(root, "SuperDare_Font.png", {220, 295});
    for (size_t index = 0; index < m_challengeIcons.size(); ++index) {
        m_challengeIcons[index] =
            addPicture(root, "icon_customs.png", Vec2(340 + 60 * index, 295), {.scale = 0.6});
    }

    // Caption and clock share a group, so setBossState hides or shows both with one call.
    m_restoreLine = addGroup(root);
    addLabel(m_restoreLine, FontStyle::Text20, kNextChallengeIn, {243, 255}, {.box = {200, 50}});
    // Reaching zero adds no challenge here; the callback just draws the player model's number
    // again.
    m_challengeRestore = addCountDown(addLabel(m_restoreLine, FontStyle::Text20, "00:00:00", {345, 255},
                                               {.box = {200, 50}, .color = colors::kGreen}),
                                      [this] { RefreshBossNums(); });

    // Tagged 1 to 3 from the left, each with the caption of its tag.
    const auto addSideButton = [root](int tag, float x, std::function<void()> action) {
        return addButton(root, "btn_16.png", {x, 197},
                         {.disabledPicture = "btn_32.png",
                          .icon = formatString("SuperBossFont_%d.png", tag),
                          .onClick = std::move(action),
                          .pressedPicture = "btn_32.png",
                          .tag = tag});
    };
    addSideButton(1, 135, [] { showScreenTip(texts::kNotOpenYet); })->setVisible(false);
    m_buyButton = addSideButton(3, 505, [this] { offerChallenge(); });
    m_fightButton = addButton(
        root, "btn_15.png", {320, 200},
        {.icon = "SuperBossFont_2.png", .iconAt = {30, -3}, .onClick = [this] { fight(); }, .tag = 2});
    addPicture(m_fightButton, "icon_customs.png", {-40, 0}, {.scale = 0.7});
}

void CWorld_Boss::CreateNextMonster() {
    addPicture(m_nextBossPanel, "boss_Null.png", {320, 550}, {.scale = 1.5});
    m_nextBossCaption =
        addLabel(m_nextBossPanel, FontStyle::Text30, kNextBossIn, {320, 550}, {.maxWidth = 300});
    // Forgetting first makes the list due again until setListReceived marks it done. If this
    // request brings no answer, the next showing of the screen asks once more.
    m_nextBoss = addCountDown(addLabel(m_nextBossPanel, FontStyle::Text30, "", {320, 500}), [this] {
        m_bossList.forget();
        sentWroldBossListMsg();
    });
    m_nextBossWeekday = addLabel(m_nextBossPanel, FontStyle::Text30, "", {250, 500}, {.hidden = true});
    addLabel(m_nextBossPanel, FontStyle::Text20, kNextBossHint, {320, 345},
             {.align = HAlign::Center, .box = {640, 50}});
}

void CWorld_Boss::startTimers() {
    schedule("ranks", kRankRefreshSeconds, _rankRefurbish);
    // This clock has no label, hence the empty tick function. Its end is what matters: it closes
    // the boss by the same path as a report from the server.
    m_openTime = addCountDown(
        this, [](int) {}, [this] { setBossState(codeOf(BossPhase::TimeOver)); });
    m_nextBoss->start(1);  // asks again unless the list comes within a second
}

void CWorld_Boss::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return m_sky->unscheduleUpdate();
    m_sky->scheduleUpdate();
    if (m_bossList.isDue()) sentWroldBossListMsg();
    setShowAction(true);
}

// ---- The boss

void CWorld_Boss::sentWroldBossListMsg() {
    send(MSG_REQUEST_WORLDBOSS_INFO{});
}

void CWorld_Boss::_rankRefurbish() {
    send(MSG_REQUEST_BOSS_RANKING_DATA{});
}

const T_WorldBossDungeon_DB* CWorld_Boss::getNowWorldBoss() const {
    // The result points into a std::map, whose elements keep their place: later records do not
    // invalidate it, but a newer one with the same id changes what it points to.
    return findIn(m_BossList, m_NowBossID);
}

uint16_t CWorld_Boss::getBossDungeonId() const {
    const T_WorldBossDungeon_DB* boss = getNowWorldBoss();
    return boss ? boss->dungeonId : 0;
}

bool CWorld_Boss::isAwaitingNextBoss() const {
    return m_btBossState == BossPhase::Awaited && m_nextBoss->isCounting();
}

void CWorld_Boss::getWroldBossListData(const MSG_RESP_WORLDBOSS_INFO& answer) {
    // An empty part is dropped before its lastPart is looked at, so _initInfo can count on at
    // least one record.
    if (answer.bosses().empty()) return;
    // A repeated id overwrites the older record. Starting from an empty map, a part with ids 7 and
    // 9 and then a last part with 5 leave three records and make 5 the current boss.
    for (const T_WorldBossDungeon_DB& boss : answer.bosses()) m_BossList[uint32_t{boss.bossId}] = boss;
    if (answer.lastPart != 1) return;

    _initInfo();
    RefreshBossNums();
    RefreshBossTime();
}

// Records are never removed, so the current boss is the smallest id ever received.
void CWorld_Boss::_initInfo() {
    const auto& [bossId, boss] = *m_BossList.begin();
    m_NowBossID = bossId;

    const CStaticDB& tables = *CStaticDB::Instance();
    // An id missing from the tables leaves the name, and likewise the figure below, as it was.
    if (const T_DungeonInfo* dungeon = tables.getDungeonInfo(boss.dungeonId))
        m_bossName->setString(dungeon->name);
    if (const T_MonsterInfo* monster = tables.getMonsterInfo(boss.monsterId)) {
        SetHeroDisplay(m_bossFigure, monster->figureId, /*byPicture=*/true);
        SetHeroDisplayScale(m_bossFigure, 1, monster->figureId);
    }
}

void CWorld_Boss::setNextBossInfo(const T_NextWorldBossDB& next) {
    m_nextBoss->start(next.seconds);
    // The names run from Sunday, which the record calls 7.
    constexpr TextId kSunday{40649};
    constexpr uint8_t kRecordSunday = 7;
    // 7 becomes 0 and so the text 40649; 3 stays 3 and gives 40652. This needs the names of the
    // weekdays to have consecutive ids.
    const int weekday = next.weekday == kRecordSunday ? 0 : next.weekday;
    m_nextBossWeekday->setString(static_cast<TextId>(codeOf(kSunday) + weekday));
}

void CWorld_Boss::setEndTime(uint32_t serverTime) {
    // Zero sets no end time: a clock that is already running goes on untouched.
    if (serverTime != 0) m_openTime->startUntil(serverTime);
}

void CWorld_Boss::setBossState(uint8_t state) {
    // The check comes before the cast, so that an unknown code cannot end up in m_btBossState. It
    // relies on TimeOver having the highest code.
    if (state > codeOf(BossPhase::TimeOver)) return;
    m_btBossState = BossPhase{state};
    showBoss(m_btBossState == BossPhase::Open);
    m_restoreLine->setVisible(m_btBossState != BossPhase::Awaited);
    if (m_btBossState == BossPhase::Killed) m_nextBossCaption->setString(kBossKilled);
    if (m_btBossState == BossPhase::TimeOver) m_nextBossCaption->setString(kOpenTimeLeft);
}

void CWorld_Boss::updateBossState(uint8_t reason) {
    // The reason is used as an index, so a code past the last caption has to stop here. Reason 1
    // picks the killed caption.
    if (reason >= kClosingCaptions.size()) return;
    m_nextBossCaption->setString(kClosingCaptions[reason]);
    showBoss(false);
}

void CWorld_Boss::showBoss(bool isOpen) {
    m_bossPanel->setVisible(isOpen);
    m_nextBossPanel->setVisible(!isOpen);
    // The fight button sits on root, outside the boss panel, so hiding the panel alone would leave
    // it working.
    setUsable(m_fightButton, isOpen);
}

void CWorld_Boss::refreshHarm(int fightDamage, int totalDamage) {
    m_fightDamage->setString(fightDamage);
    m_totalDamage->setString(totalDamage);
}

// ---- Challenges

void CWorld_Boss::RefreshBossNums() {
    // At the limit the button goes off. offerChallenge tests the limit again, as the model can
    // change after this was drawn.
    setUsable(m_buyButton, challengesLeft() < kMaxBossChallenges);
    for (int index = 0; index < kMaxBossChallenges; ++index)
        m_challengeIcons[index]->setVisible(index < challengesLeft());
}

void CWorld_Boss::RefreshBossTime() {
    m_challengeRestore->start(player().worldBoss().challengeRestore.remaining());
}

void CWorld_Boss::fight() {
    // Without a challenge left no fight is prepared: the player gets the offer to buy one, at the
    // configured price rather than the stepped quote.
    if (challengesLeft() < 1) {
        return showMessage(formatText(kOutOfChallenges, gameConfig().other().worldBossBuyPlayTimes),
                           TipType::BuyBossAttempts);
    }
    BattleContext& battle = player().battle();
    battle.kind = BattleKind::WorldBoss;
    battle.mapTab = MapTab::Active;
    const T_WorldBossDungeon_DB* boss = getNowWorldBoss();
    if (!boss) return;

    battle.dungeonId = boss->dungeonId;
    if (PveBattle* simulation = gameManager().getPveBattle()) simulation->SetAidPos(kNoAidPosition);
    sendAndWait(MSG_REQUEST_ENTER_WORLDBOSS{{}, boss->dungeonId, boss->bossId});
    player().clearKeepDungeonInfo();
}

void CWorld_Boss::offerChallenge() const {
    // The limit is tested first, so with full challenges and a closed boss the player reads that
    // the challenges are full.
    if (challengesLeft() >= kMaxBossChallenges) return showScreenTip(kChallengesFull);
    if (m_btBossState != BossPhase::Open) return showScreenTip(kBossNotOpen);
    showMessage(formatText(kOfferChallenge, quotedChallengePrice()), TipType::BuyBossAttempts,
                kBuyChallengeTitle);
}
