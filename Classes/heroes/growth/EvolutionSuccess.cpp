/*
 * Presents an evolved hero as one timed chain. setEvolvedHero has to come before setUpdate(true,
 * ...), because readNumbers looks up the hero and its old kind by the ids stored there. setUpdate
 * builds a new stage, fills in the figures and starts _playmature, which leads through
 * _maturecallfunc and _EvoSuccessFunc to the three _action methods, one for each row. The delays
 * between them run as actions on the stage or on nodes below it, so removing the stage ends the
 * chain.
 */
#include "heroes/growth/EvolutionSuccess.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "heroes/growth/GrowthTexts.h"
#include "ui/Kit.h"
#include "ui/kit/Rolling.h"
#include "ui/kit/ShowPlaying.h"

namespace {

// Shared by the rays, the flash and the end of the hero's rise, so that the effects surround the
// risen figure.
constexpr Vec2 kHeroPlace{320, 700};
/// Under the three rows of numbers, which stand 55 apart from y 395 down.
constexpr Vec2 kStatsGroundAt{320, 340};
// The panel's centre, y 340, is that of the middle row, so it covers the rows at 395, 340 and 285
// evenly.
constexpr Size kStatsGroundSize{600, 180};
/// The numbers start at the left edges of their columns, boxes of 300 centred at x 300 and at x 570.
constexpr float kBeforeX = 300;
constexpr float kAfterX = 570;
constexpr Size kNumberBox{300, 60};
/// The captions stand a point below their rows' numbers.
constexpr float kCaptionDrop = 1;
constexpr int kStageZ = 201;
/// From the start of its rise, as the pop-up shows: over the banner and the rays, beneath the flash.
constexpr int kRisenHeroZ = 2;
constexpr int kFirstCaptionTag = 100;

}  // namespace

bool EvolutionSuccess::init() {
    logInfo("EvolutionSuccess::init");
    if (!CJXUpdateLayer::init()) return false;
    addShield(this, 220);
    setTouchEnabled(true);
    return true;
}

void EvolutionSuccess::setEvolvedHero(uint32_t onlyId, uint16_t baseIdBefore) {
    m_onlyId = onlyId;
    m_baseIdBefore = baseIdBefore;
}

void EvolutionSuccess::setUpdate(bool show, unsigned newBaseId) {
    // The pointer is cleared as the stage goes. The other node pointers still refer to the old
    // stage until buildStage sets them again.
    if (m_stage) std::exchange(m_stage, nullptr)->removeFromParent();
    if (!show) return;

    buildStage(static_cast<uint16_t>(newBaseId));
    // Has to follow buildStage, as it writes into the labels created there.
    readNumbers(static_cast<uint16_t>(newBaseId));
    // The rise takes 0.7 seconds. The pulse that _playmature starts on the same figure waits 1.6
    // seconds, so the two scalings don't overlap.
    m_hero->run(act::spawn(act::moveTo(0.7f, kHeroPlace), act::scaleTo(0.7f, 1)));
    _playmature();
}

bool EvolutionSuccess::onTouchBegan(const Touch& /*touch*/) {
    // Not at once: the shield must still be up to keep this touch from the hero list beneath.
    if (isVisibleInTree()) run(act::call([this] { setShow(false, 0); }));
    return false;
}

void EvolutionSuccess::buildStage(uint16_t newBaseId) {
    m_stage = addCenterLayer(this);
    m_stage->setZOrder(kStageZ);
    // The banner, then the figure on it, between the two rays once it rises.
    m_banner = addPicture(m_stage, "EvolutionSuccess.png", {320, 500}, {.opacity = 0, .scale = 2});
    m_rays = addArmature(m_stage, "juexing_1", kHeroPlace, {.hidden = true, .z = 1});
    m_hero = addPicture(m_stage, CreateHeroDisplay(newBaseId), {135, 670}, {.scale = 0.5});
    m_flash = addArmature(m_stage, "juexing_1", kHeroPlace, {.z = 3});

    m_statsGround =
        addPanel(m_stage, "EvolutionStatsBG.png", kStatsGroundAt, kStatsGroundSize, {.hidden = true});
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Rows stand at y 395, 340 and 285 for HP, attack and speed, and their parts are placed
        // relative to them.
        Node* row = addGroup(m_stage, {0, 395 - 55 * i});
        // The order follows the fields of Row. The parts wait unseen in different ways: arrows at
        // opacity 0, so that they can fade in, the number after as an empty text, and the rest
        // hidden.
        m_rows[i] = {
            addLabel(row, FontStyle::Text22, kStatCaptions[i], {80, -kCaptionDrop},
                     {.color = {0, 246, 255}, .hidden = true, .tag = kFirstCaptionTag + static_cast<int>(i)}),
            addLabel(row, FontStyle::Number28, "", {kBeforeX, 0}, {.box = kNumberBox, .hidden = true}),
            addPicture(row, "EvolutionArrowHor.png", {300, 0}, {.opacity = 0}),
            addLabel(row, FontStyle::Number28, "", {kAfterX, 0},
                     {.box = kNumberBox, .color = colors::kGreen}),
            addPicture(row, "EvolutionArrow.png", {530, 5}, {.hidden = true})};
    }
}

// Without the owned hero or a table row for its old kind, both sets of figures stay at their
// defaults and the labels before stay empty.
void EvolutionSuccess::readNumbers(uint16_t newBaseId) {
    m_before = m_after = {};
    const MSG_HERO_DB* hero = player().getHeroInfo(m_onlyId);
    const T_HeroInfo* old = hero ? CStaticDB::Instance()->getHeroInfo(m_baseIdBefore) : nullptr;
    if (!old) return;

    m_before = HeroNumbers::ofKind(old->ID, hero->level, hero->advance);
    // The figures before use the level in the hero's record, those after the level cap of the old
    // kind; both use the record's advance.
    m_after = HeroNumbers::ofKind(newBaseId, static_cast<uint8_t>(old->levelCap), hero->advance);
    m_rows[0].before->setString(m_before.hp);
    m_rows[1].before->setString(m_before.attack);
    m_rows[2].before->setString(m_before.speedText());
}

void EvolutionSuccess::_playmature() {
    playSound(MusicID::Evolution);
    m_hero->setZOrder(kRisenHeroZ);
    // The pulse ends 2.1 seconds after the start, just after _EvoSuccessFunc has begun at 2
    // seconds.
    m_hero->run(act::sequence(act::delay(1.6f), act::scaleTo(0.2f, 2), act::scaleTo(0.3f, 1)));
    _maturecallfunc();
}

void EvolutionSuccess::_maturecallfunc() {
    m_flash->play("xianjian_2");
    m_stage->run(act::after(2, [this] { _EvoSuccessFunc(); }));
}

void EvolutionSuccess::_EvoSuccessFunc() {
    showPlaying(m_rays, "xianjian_1");
    m_banner->run(act::sequence(act::fadeIn(1), act::scaleTo(0.2f, 1)));
    // Counted from here, HP appears after 1 second, attack after 1.8 + 0.5 = 2.3 and speed after
    // 3.1 + 0.5 = 3.6. HP must be first, because _actionHp also uncovers the captions and the old
    // numbers of all three rows.
    m_stage->run(act::after(1, [this] { _actionHp(); }));
    m_rows[1].arrow->run(
        act::sequence(act::delay(1.8f), act::fadeIn(0.5f), act::call([this] { _actionAtt(); })));
    m_rows[2].arrow->run(
        act::sequence(act::delay(3.1f), act::fadeIn(0.5f), act::call([this] { _actionSpeed(); })));
}

CJXLabelFont* EvolutionSuccess::revealAfter(const Row& row) {
    row.riseMark->setVisible(true);
    // Opacity is set to 0 first so that the fade starts from nothing, while the caller fills in
    // the text.
    row.after->setOpacity(0);
    row.after->run(act::fadeIn(1));
    return row.after;
}

bool EvolutionSuccess::isHeroStillOwned() const {
    return player().getHeroInfo(m_onlyId) != nullptr;
}

void EvolutionSuccess::_actionHp() {
    m_statsGround->setVisible(true);
    for (const Row& row : m_rows) {
        row.caption->setVisible(true);
        row.before->setVisible(true);
    }
    // This arrow appears at once, whereas the other two fade in before their rows are revealed.
    m_rows[0].arrow->setOpacity(kOpaque);
    CJXLabelFont* after = revealAfter(m_rows[0]);
    if (isHeroStillOwned()) rollNumber(after, m_before.hp, m_after.hp);
}

void EvolutionSuccess::_actionAtt() {
    CJXLabelFont* after = revealAfter(m_rows[1]);
    if (isHeroStillOwned()) rollNumber(after, m_before.attack, m_after.attack);
}

void EvolutionSuccess::_actionSpeed() {
    CJXLabelFont* after = revealAfter(m_rows[2]);
    // Speed is shown as a formatted text, so it is set directly and not rolled like the whole
    // numbers.
    if (isHeroStillOwned()) after->setString(m_after.speedText());
}
