/*
 * Builds a strip of five boxes on the menu bar and keeps its three drop counters in step with the
 * totals held by the CBattleResult popup. The constructor creates the nodes, and later calls reach
 * them through m_counters and the label members. A new drop goes through receive, which rereads
 * the total, rolls the number towards it and plays the sparks and an icon swell. Drops kept from
 * an interrupted battle go through resumeKeptDrops, which writes them into the result first and
 * then shows the totals without those effects.
 */
#include "battle/view/menu/CounterRow.h"

#include <algorithm>

#include "battle/view/effects/SkillParticles.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/rows/Codes.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kRounds{40531};
constexpr TextId kOneRound{40534};
constexpr Vec2 kIconPlace{100, 20};
constexpr Size kTextBox{300, 50};

float iconScale(DropCounter kind) {
    return kind == DropCounter::Gold ? 1 : 0.85f;
}

// Places count from 0 and lie 128 points apart: place 0 is at x 65, place 3 at 449.
Node* addBox(Node* menu, int place) {
    return addPicture(menu, "new_ui/battle_NumBG.png", {65 + 128 * place, 24}, {.z = 1});
}

/// Every box has its sparks, stopped; only the drop counters' are ever started.
ParticleEmitter* addSparks(Node* box) {
    auto* sparks = addParticles(box, skillParticles("DropGoldPu_1"), kIconPlace);
    sparks->stop();
    return sparks;
}

int totalOf(const CBattleResult& result, DropCounter kind) {
    if (kind == DropCounter::Gold) return result.getGoldNum();
    return static_cast<int>(kind == DropCounter::Heroes ? result.getHeroNum() : result.getItemsNum());
}

void restoreItems(CBattleResult& result, const T_Drop& drop) {
    // Clamped before narrowing, which would otherwise turn 65536 into 0 and -1 into 65535.
    const auto count = static_cast<uint16_t>(std::clamp<int32_t>(int32_t{drop.count}, 0, UINT16_MAX));
    player().setItemNums(drop.id, count, true);
    // The result takes one item per call, so a count of 3 is added in three calls.
    for (int i = 0; i < count; ++i) result.addItem(drop.id);
}

}  // namespace

CounterRow::CounterRow(Node* menu) {
    addPicture(menu, "new_ui/battle_InfoBG.png", {320, 28}, {.z = 1});
    for (const DropCounter kind : {DropCounter::Gold, DropCounter::Heroes, DropCounter::Items}) {
        addCounter(addBox(menu, codeOf(kind) - 1), kind);
    }
    Node* waveBox = addBox(menu, 3);
    addSparks(waveBox);
    // Hidden until the first setBattleTimeNum, so "0/0" is not seen.
    m_wave =
        addLabel(waveBox, FontStyle::Number26, "0/0", {190, 20}, {.box = kTextBox, .hidden = true, .z = 1});

    Node* roundBox = addBox(menu, 4);
    addSparks(roundBox);
    m_roundCaption = addLabel(roundBox, FontStyle::Text22, kRounds, {200, 20}, {.box = kTextBox, .z = 1});
    m_round = addLabel(roundBox, FontStyle::Number26, 0, {170, 20}, {.box = kTextBox, .z = 1});
}

void CounterRow::addCounter(Node* box, DropCounter kind) {
    Counter& added = counter(kind);
    added.sparks = addSparks(box);
    // The gold box's icon and label lie at z 0, the others' at 1, over their sparks either way.
    const int z = kind == DropCounter::Gold ? 0 : 1;
    added.icon = addPicture(box, formatString("battleIcon_%d.png", codeOf(kind)), kIconPlace,
                            {.scale = iconScale(kind), .z = z});
    added.label = addLabel(box, FontStyle::Number26, 0, {167, 20}, {.box = kTextBox, .z = z});
}

void CounterRow::receive(DropCounter kind) {
    // In a battle test the number stays as it is and only the effects play.
    if (!gameManager().isBattleTest()) showTotal(kind);
    callDropEft(kind);
    callBattleFallIconAct(kind == DropCounter::Heroes ? kind : DropCounter::Gold);
}

void CounterRow::resumeKeptDrops() {
    if (!player().getKeptBattle().exists()) return;
    CBattleResult* result = popup<CBattleResult>();
    // Without the popup there is nowhere to put the drops, so they are given up with the record.
    if (!result) return player().clearKeepDungeonInfo();

    for (const T_Drop& drop : player().getKeptBattle().drops) {
        // Gold needs no id, but an item or a hero with id 0 is passed over.
        if (drop.kind == KeptDropKind::Gold) {
            result->addGold(drop.count);
            // showTotal also rolls the label, so the call must stay even if the log line goes.
            logInfo("E_DropType_Gold :%d", showTotal(DropCounter::Gold));
        } else if (drop.kind == KeptDropKind::Item && drop.id != 0) {
            restoreItems(*result, drop);
            logInfo("E_DropType_Item :%d", showTotal(DropCounter::Items));
        } else if (drop.kind == KeptDropKind::Hero && drop.id != 0) {
            result->addHero(drop.id);
            logInfo("E_DropType_Hero :%d", showTotal(DropCounter::Heroes));
        }
    }
    // Comes after the loop, which reads its drops from the record cleared here.
    player().clearKeepDungeonInfo();
}

int CounterRow::showTotal(DropCounter kind) {
    // Without the popup the label is left alone and the number last shown is returned.
    if (const CBattleResult* result = popup<CBattleResult>()) changeFallNum(totalOf(*result, kind), kind);
    return counter(kind).shown;
}

void CounterRow::changeFallNum(int count, DropCounter kind) {
    Counter& changed = counter(kind);
    // An older roll might end after this one, and leave its own number behind.
    overlay().unregisterNumJumpEft(changed.label);
    overlay().registerNumJumpEft(
        {.kind = NumJumpKind::Battle, .from = changed.shown, .to = count, .label = changed.label});
    // Set at once, not when the roll ends: if a total of 20 arrives during a roll from 10 to 15,
    // the next roll goes from 15 to 20.
    changed.shown = count;
}

void CounterRow::callBattleFallIconAct(DropCounter kind) {
    const float swollen = kind == DropCounter::Gold ? 1.4f : 1.25f;
    // Both scales are absolute, so overlapping swells still end at the icon's own size.
    counter(kind).icon->run(act::sequence(act::scaleTo(0.1f, swollen), act::scaleTo(0.1f, iconScale(kind))));
}

void CounterRow::callDropEft(DropCounter kind) {
    counter(kind).sparks->restart();
}

void CounterRow::setBattleTimeNum(int wave, int waves) {
    m_wave->setString(waveText(wave, waves));
    m_wave->setVisible(true);
}

std::string CounterRow::waveText(int wave, int waves) {
    return formatString("%d/%d", wave, waves);
}

void CounterRow::setRound(uint32_t round) {
    m_round->setString(round);
    m_roundCaption->setString(round == 1 ? kOneRound : kRounds);
}
