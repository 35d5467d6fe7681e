/*
 * Drives the feeding of heroes to a target: picks are previewed, sent and then played back as a
 * result. The picks live in the hero list, which reports their count and experience through
 * setOffering and their pictures through setAddOfferingBG. refreshIntensifyOfferingsInfo turns
 * that experience into a preview, and refreshIntensifyAfterInfo plays the outcome under a shield
 * until the level bar calls back. initAutoBtn reads the stored count, so it has to run after each
 * change of the offerings.
 */
#include "heroes/growth/CHeroIntensify.h"

#include "framework/overlay/CStateCenter.h"
#include "heroes/OwnedHero.h"
#include "heroes/growth/GrowthTexts.h"
#include "heroes/growth/IntensifyFigures.h"
#include "heroes/growth/IntensifyLevelBar.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/kit/ShowPlaying.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kIntensify{40333};
constexpr TextId kAutoAdd{40334};
constexpr TextId kClearOfferings{40693};
constexpr TextId kCapReached{40538};
constexpr TextId kNoOfferingsAtCap{40550};
constexpr TextId kNothingToOffer{40556};
constexpr TextId kAskOfferGoodHero{40209};

/// The loading screen makes the list, before any screen that needs it.
CHeroList& heroList() {
    return *mainMenu()->getHeroList();
}

}  // namespace

bool CHeroIntensify::init() {
    logInfo("CHeroIntensify::init");
    if (!GrowthScreen::init()) return false;

    Node* layer = addCenterLayer(this, kPinCenter, {320, 455});
    addPanel(layer, "IntensifyInfoBG.png", {317, 575}, {611, 398});
    m_circle = addPicture(layer, "MagicCircle.png", {317, 600}, {.scale = 2});
    m_hero = addButton(layer, CreateHeroDisplayBtn(kPlaceholderHero), {317, 632});
    m_hero->on(TouchEvent::UpInside, playClick);
    m_figures = layer->addChild(IntensifyFigures::create());
    m_levelBar = layer->addChild(IntensifyLevelBar::create());
    m_capNotice = addLabel(layer, FontStyle::Text26, kCapReached, {320, 400}, {.color = colors::kGold});
    buildSlots(layer);
    buildCosts(layer);
    m_levelUp = addArmature(layer, "Js_LvUp2", {317, 620}, {.hidden = true});
    addBackButton(
        this, [this] { OnBackBtnClicked(); }, TouchEvent::Click);
    return true;
}

// Slots fill two columns from the top, three to a column. Slot 4 gives column 1 and row 1, so it
// stands at (73 + 477, 720 - 105) = (550, 615). The index is captured by value and matches the
// list's index of the pick.
void CHeroIntensify::buildSlots(Node* layer) {
    for (uint16_t slot = 0; slot < m_slots.size(); ++slot) {
        CJXButton* frame = addButton(
            layer, CreateHeroFrameBtn(kPlaceholderHero), {73 + 477 * (slot / 3), 720 - 105 * (slot % 3)},
            {.onClick = [this, slot] { OnAddBtnClicked(slot); }, .scale = 0.85, .tag = slot});
        m_slots[slot] = {frame, addPicture(frame, "", {}, {.z = -1})};
    }
    // Gives the empty icons their picture and starts their blinking; it needs all slots to be in
    // place.
    setAddOfferingBG(0, 0);
}

void CHeroIntensify::buildCosts(Node* layer) {
    addPicture(layer, "new_ui/GoldConsume_Font.png", {115, 240});
    m_gold = addLabel(layer, FontStyle::Text25, "", {440, 240}, {.box = {500, 30}});
    addPicture(layer, "new_ui/GetExp_Font.png", {440, 240});
    m_exp = addLabel(layer, FontStyle::Text25, "", {760, 240}, {.box = {500, 30}});

    m_autoButton = addButton(
        layer, "new_ui/btn_6.png", {188, 165},
        {.caption = kAutoAdd, .font = FontStyle::Text20, .onClick = [this] { OnAutoAddBtnClicked(); }});
    m_intensifyButton = addButton(layer, "new_ui/btn_19.png", {453, 165},
                                  {.caption = kIntensify,
                                   .disabledPicture = "new_ui/btn_31.png",
                                   .font = FontStyle::Text20,
                                   .onClick = [this] { OnSelSureBtnClicked(); },
                                   .pressedPicture = "new_ui/btn_31.png"});
}

void CHeroIntensify::setUpdate(bool show, unsigned /*arg*/) {
    // The circle's actions run forever, so showing the screen twice without this would stack a
    // second fade and spin on the first.
    m_circle->stopAllActions();
    if (!show) return m_figures->stopGains();

    m_autoPicked = false;
    initAutoBtn();
    // One pulse lasts 2.3 + 0.05 + 1.5 = 3.85 seconds and ends opaque, so the loop joins without a
    // jump.
    m_circle->run(
        act::forever(act::sequence(act::fadeTo(2.3f, 60), act::delay(0.05f), act::fadeTo(1.5f, kOpaque))));
    m_circle->run(spinning(30));
    // The answer refreshes the screen too. That must not lower the shield under which the result plays.
    if (!m_playingResult) setShowAction(true);
}

void CHeroIntensify::OnBackBtnClicked() {
    playClick();
    // The selection belongs to the list, which outlives this visit, so it is dropped before
    // leaving.
    heroList().delSel();
    returnToOpener();
}

// The target and the offerings

void CHeroIntensify::refreshIntensifytargetInfo() {
    showAtCap(false);
    // Picks left over from another operation would become offerings.
    heroList().delSel();
    const auto target = findOwnedHero(m_target);
    if (!target) return;

    // m_baseLevel stays until a target is set again, while m_levelBefore follows each preview. A
    // hero set at level 10 and fed to 12 has 10 and 12 at its next preview, so the result can tell
    // the whole gain from the latest one.
    m_baseLevel = m_levelBefore = target->record.level;
    forgetOfferings();
    SetHeroDisplayBtn(m_hero, target->kind.ID);
    SetHeroDisplayScale(m_hero, 1, target->kind.ID);
    m_levelBar->show(*target);
    m_figures->show(*target);
}

void CHeroIntensify::refreshAfterReconnect() {
    refreshIntensifytargetInfo();
    initAutoBtn();
}

void CHeroIntensify::forgetOfferings() {
    setOffering(0, 0);
    // Without this reset, offering the same experience again would look unchanged to
    // refreshIntensifyOfferingsInfo, and its preview would be skipped.
    m_previewedExp = 0;
    showCost();
    setAddOfferingBG(0, 0);
}

void CHeroIntensify::showCost() {
    m_exp->setString(m_offeredExp);
    m_gold->setString(m_offeredExp);
}

void CHeroIntensify::showAtCap(bool atCap) {
    m_capNotice->setVisible(atCap);
    m_autoButton->setVisible(!atCap);
    m_intensifyButton->setVisible(!atCap);
}

void CHeroIntensify::setOffering(uint16_t count, uint32_t exp) {
    m_offeringCount = count;
    m_offeredExp = exp;
}

void CHeroIntensify::setAddOfferingBG(int slot, uint16_t baseId) {
    // -1 means that no slot gets a hero, and the loop then empties them from the first. With slot
    // 3 and a hero, filled is 2: slots 0 and 1 stay as they are, 2 takes the hero and the later
    // ones are emptied. A baseId of 0 empties all, whatever the slot.
    const int filled = slot >= 1 && baseId != 0 ? slot - 1 : -1;
    for (int i = std::max(filled, 0); i < std::ssize(m_slots); ++i) {
        const auto [frame, icon] = m_slots[i];
        // Stopping the blinking can leave the icon half faded, so its opacity is restored before
        // it gets a new picture.
        icon->stopAllActions();
        icon->setOpacity(kOpaque);
        SetHeroFrameBtn(frame, i == filled ? baseId : kPlaceholderHero);
        if (i == filled) {
            SetHeroIcon(icon, baseId);
        } else {
            setPicture(icon, "AddHero_BG.png");
            icon->run(blinking());
        }
    }
}

void CHeroIntensify::refreshIntensifyOfferingsInfo() {
    const auto target = findOwnedHero(m_target);
    if (!target) return;
    // Stored ahead of the early return, so the level is current even when the offered experience
    // has not changed.
    m_levelBefore = target->record.level;
    // std::exchange stores the new amount and returns the old one; if they are equal, the labels
    // and the preview already fit.
    if (std::exchange(m_previewedExp, m_offeredExp) == m_offeredExp) return;

    showCost();
    // The bar works out its preview first, and the figures take the result from it, so both show
    // the same outcome.
    m_figures->previewGains(*target, m_levelBar->preview(*target, m_offeredExp));
}

void CHeroIntensify::initAutoBtn() {
    m_autoButtonClears = m_offeringCount > 0;
    captionOf(m_autoButton)->setString(m_autoButtonClears ? kClearOfferings : kAutoAdd);
    m_intensifyButton->setStateEnabled(m_offeringCount > 0);
}

// The buttons

void CHeroIntensify::OnAddBtnClicked(uint16_t slot) const {
    popups().noticeGuideContinue();
    const auto target = findOwnedHero(m_target);
    if (!target) return;
    if (target->record.level >= target->kind.levelCap) {
        showMessage(kNoOfferingsAtCap);
    } else if (heroList().IssetlectByidx(slot)) {
        heroList().detletSelectByidx(slot);
    } else {
        heroList().open(HeroListState::IntensifyOfferings);
    }
}

void CHeroIntensify::OnAutoAddBtnClicked() {
    CHeroList& list = heroList();
    // Both uses of the button start from an empty selection, so an automatic pick never adds to
    // earlier picks.
    list.delSel();
    if (m_autoButtonClears) {
        setAddOfferingBG(0, 0);
        // Must come before the refresh, which reads the stored experience and returns the preview
        // to zero.
        setOffering(0, 0);
        refreshIntensifyOfferingsInfo();
    } else {
        m_autoPicked = true;
        list.autoSel(AutoSelectMode::Intensify);
        list.refreshIntensifyOfferingsInfo();
        list.refreshAddOfferingIcon();
        if (list.selection().empty()) showMessage(kNothingToOffer);
    }
    // Comes last, since the caption depends on the count that either branch leaves behind.
    initAutoBtn();
}

// At most one question is asked. The one about gold heroes comes first, so a selection with both
// kinds brings up that one alone; with neither, the request goes out at once.
void CHeroIntensify::OnSelSureBtnClicked() const {
    const auto target = findOwnedHero(m_target);
    if (!target) return;
    if (target->isAtLevelCap()) {
        showMessage(texts::kAtLevelCap);
    } else if (heroList().IsHaveGoldHero()) {
        showMessage(kAskGiveUpGoldHero, TipType::SecondIntensify);
    } else if (heroList().isHaveGoodHero()) {
        showMessage(kAskOfferGoodHero, TipType::Intensify);
    } else {
        heroList().sentIntensifyMsg();
    }
}

// The result

void CHeroIntensify::refreshIntensifyAfterInfo() {
    const auto target = findOwnedHero(m_target);
    if (!target) return;
    const uint8_t level = target->record.level;
    const bool levelChanged = level != m_levelBefore;

    // The flag and the shield go up together and come down together in _callIntensifyEnd. A
    // missing target returns before this point, so no shield is left without its end.
    m_playingResult = true;
    overlay().registerShieldControl();
    // Clears the offerings but not m_levelBefore, which playResult still needs below. The count
    // has to be zero before initAutoBtn.
    forgetOfferings();
    initAutoBtn();
    showAtCap(level >= target->kind.levelCap);
    callIntensifyOkEff();
    // The bar's callback is what lifts the shield, so it has to arrive even when the level has not
    // changed.
    m_levelBar->playResult(level, levelChanged, [this] { _callIntensifyEnd(); });
    m_figures->playResult(*target, m_baseLevel, m_levelBefore);
}

void CHeroIntensify::callIntensifyOkEff() {
    playSound(MusicID::HeroImproved);
    showPlaying(m_levelUp, "Js_LvUp1");
}

void CHeroIntensify::_callIntensifyEnd() {
    m_playingResult = false;
    overlay().unregisterShieldControl();
}
