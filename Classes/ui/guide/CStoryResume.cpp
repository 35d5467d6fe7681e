/*
 * Covers the entry into a battle with the stage's summary. setResume decides whether there is
 * anything to show, setUpdate starts the reading time, and a tap or the timer leads to finish. The
 * player's battle context tells finish whether an answer was put off and must now start the
 * battle.
 */
#include "ui/guide/CStoryResume.h"

#include "adventure/entry/BattleStart.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/overlay/CStateCenter.h"
#include "net/protocol/DungeonAnswers.h"
#include "ui/Kit.h"
#include "ui/widgets/CJXShield.h"

namespace {

constexpr float kReadingSeconds = 5;
constexpr std::string_view kReadingTimer = "reading";

}  // namespace

bool CStoryResume::init() {
    logInfo("CStoryResume::init");
    if (!CJXUpdateLayer::init()) return false;

    addChild(CJXShield::create(E_LAYER_TYPE::Opaque), -1)->openShield(true);
    m_text = addLabel(addCenterLayer(this), FontStyle::Text26, "", {400, 480},
                      {.box = {700, 450}, .valign = VAlign::Center});
    setTouchEnabled(true);
    return true;
}

void CStoryResume::setResume(uint16_t dungeonId) {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(dungeonId);
    // A score other than 0 marks a stage already cleared.
    if (!dungeon || dungeon->storySummary == TextId{} || player().getDungeonScore(dungeonId) != 0) return;
    m_text->setString(dungeon->storySummary);
    setShow(true, 0);
}

void CStoryResume::setUpdate(bool show, unsigned) {
    overlay().setWaitAside(show);
    // Without this, the timer of a summary closed by a tap would call finish a second time.
    if (!show) return unschedule(kReadingTimer);

    // Only an answer that arrives from now on may leave a battle to be started here.
    player().battle().started = true;
    scheduleOnce(kReadingTimer, kReadingSeconds, [this] { finish(); });
}

bool CStoryResume::onTouchBegan(const Touch&) {
    if (!isVisibleInTree()) return false;
    finish();
    return true;
}

void CStoryResume::finish() {
    // Hidden before the battle starts, so that the summary does not lie over it. If started is
    // still true, no answer is waiting and closing is all there is to do.
    setShow(false, 0);
    const BattleContext& context = player().battle();
    if (!context.started) startBattle(decode<MSG_RESP_DUNGEON_INFO>(context.deferredDungeonInfo));
}
