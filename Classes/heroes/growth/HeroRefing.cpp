/*
 * Runs the altar screen, whose tables show what the hero list has selected. The list reports picks
 * through setSecIcon, which also decides whether the refine button works. A tap on that button
 * either asks for confirmation or lets the list send the request. PlayRefingMature then leads the
 * filled tables through four timed steps, and refreshGodJade rolls the amount up from
 * m_godJadeBefore, which therefore has to be recorded before the request goes out.
 */
#include "heroes/growth/HeroRefing.h"

#include "data/player/CPlayer.h"
#include "heroes/growth/GrowthTexts.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "shop/store/CShopMain.h"
#include "ui/Kit.h"
#include "ui/kit/Rolling.h"
#include "ui/kit/ShowPlaying.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kAskRefineGoodHero{40233};
constexpr unsigned kRefiningTopic = 3;

constexpr int kLayerZ = 2;
constexpr std::array<Vec2, 7> kCrystalPlaces{
    {{320, 600}, {270, 550}, {250, 600}, {270, 650}, {370, 650}, {390, 600}, {380, 550}}};

// The menu is switched before the shop is looked up, and the tab is chosen only if the shop screen
// is there.
void goToMysteryShop() {
    mainMenu()->setLayerState(MenuState::Shop);
    if (auto* shop = existingScreen<CShopMain>()) shop->ChangeShopTitleState(ShopTab::Mystery);
}

}  // namespace

bool HeroRefing::init() {
    logInfo("HeroRefing::init");
    if (!MenuScreen::init()) return false;

    addPicture(this, "JPG/RefingBuleBg.jpg", {320, 480}, {.pin = kPinCenter});
    Node* altar = addNode(this, CreateCenterLayer(), {320, 470}, {.pin = kPinCenter, .z = kLayerZ});
    Node* top = addNode(this, CreateCenterLayer(), {320, 470}, {.pin = kPinTop, .z = kLayerZ});
    _createRefingMatInfo(altar);
    buildButtons(altar);

    m_godJadeBefore = player().getGodJade();
    addPicture(top, "heroRefingGodjadeBg.png", {320, 835});
    addPicture(top, "TextIcon_30.png", {285, 835});
    // The amount starts at the left edge of its box and ends on the bar.
    m_godJade = addLabel(top, FontStyle::Number30, m_godJadeBefore, {450, 835},
                         {.box = {130, 50}, .maxWidth = 100, .z = 2});
    return true;
}

void HeroRefing::_createRefingMatInfo(Node* altar) {
    // The vector is filled only here. The spans that the sacrifice carries through its timers
    // point into it, so adding or removing tables later could leave them dangling.
    for (int index = 0; index < RefiningTable::kCount; ++index)
        m_tables.emplace_back(altar, index, OnAddHeroBtnClicked);
    for (std::size_t i = 0; i < kCrystalPlaces.size(); ++i) {
        Sprite* crystal = addPicture(altar, formatString("new_ui/crystal%d.png", i + 1), kCrystalPlaces[i]);
        // The crystals share the bobbing of the tables, with a smaller offset of 2 instead of 8.
        // It starts from the node's present position, so the picture has to be placed first.
        RefiningTable::_actionTableStage(crystal, {0, 2});
    }
    m_burst = addArmature(altar, "xianji_1", kAltarCenter, {.hidden = true, .z = 111});
}

void HeroRefing::buildButtons(Node* altar) {
    CJXButton* back = addBackButton(this, [this] { OnBackBtnClicked(); });
    back->setPositionY(back->getPositionY() - 10);
    back->setScale(0.9f);
    addButton(this, "new_ui/MysteryShop.png", {575, 810},
              {.onClick = OnGotoMysteryShopBtnClicked, .pin = kPinTop, .scale = 0.8});

    addButton(altar, "Explain.png", {88, 265}, {.onClick = OnExplainBtnClicked});
    m_autoButton = addButton(altar, "new_ui/RefingAutoSel.png", {108, 165},
                             {.onClick = [this] { OnAutoAddHeroBtnClicked(); }});
    m_refineButton = addButton(altar, "new_ui/NormalRefingbtn.png", {533, 165},
                               {.disabledPicture = "new_ui/DesbalRefingbtn.png",
                                .onClick = [this] { OnNormalRefingBtnClicked(); },
                                .pressedPicture = "new_ui/DesbalRefingbtn.png"});
    // No slot is filled yet; setSecIcon enables the button with the first hero.
    m_refineButton->setStateEnabled(false);
}

void HeroRefing::setUpdate(bool show, unsigned /*arg*/) {
    if (show) {
        setShowAction(true);
        _refreshAutoBtnState();
    } else if (auto* list = existingScreen<CHeroList>()) {
        // Leaving the altar drops the picks, so a selection does not outlive the screen.
        list->clearSelRefinghero();
    }
}

void HeroRefing::_refreshAutoBtnState() {
    const auto* list = existingScreen<CHeroList>();
    setPicture(m_autoButton,
               list && !list->selection().empty() ? "new_ui/AutoElse.png" : "new_ui/RefingAutoSel.png");
}

void HeroRefing::setSecIcon(uint16_t slot, uint16_t baseId) {
    // An index from 0, or -1 if either argument is 0. With slot 3 and a valid id it is 2: table 2
    // shows the hero, tables 3 and 4 are emptied, and 0 and 1 stay as they are. With -1 the loop
    // starts at 0 and empties all. Several heroes must therefore be set in ascending order of
    // slot.
    const int filled = slot != 0 && baseId != 0 ? slot - 1 : -1;
    for (int i = std::max(filled, 0); i < RefiningTable::kCount; ++i)
        m_tables[i].show(i == filled ? baseId : 0);
    m_refineButton->setStateEnabled(filled >= 0);
}

void HeroRefing::refreshAfterReconnect() {
    // The list keeps the picks that are still owned, and pictures them.
    if (auto* list = existingScreen<CHeroList>()) list->initListInfo();
    _refreshAutoBtnState();
    // The label jumps to the present amount without rolling, and the next roll starts from the
    // same value.
    m_godJadeBefore = player().getGodJade();
    m_godJade->setString(m_godJadeBefore);
}

void HeroRefing::refreshGodJade() {
    rollNumber(m_godJade, m_godJadeBefore, player().getGodJade());
}

// The sacrifice

void HeroRefing::PlayRefingMature(uint8_t count) {
    playSound(MusicID::HeroImproved);
    // The count is capped at the number of tables, since a span's first() must not ask for more
    // than it holds.
    const Tables tables = Tables(m_tables).first(std::min<std::size_t>(count, m_tables.size()));
    for (RefiningTable& table : tables) table.burn();
    // From the start, the essences leave at 0.6 seconds, the burst plays at 1.5 and the slots fade
    // back from 2.5.
    run(act::after(0.6f, [this, tables] { _actionarmature(tables); }));
}

void HeroRefing::_actionarmature(Tables tables) {
    for (RefiningTable& table : tables) table.sendEssence();
    // The flight of the essences lasts 0.8 seconds, so they have reached the centre before they
    // are recalled.
    run(act::after(0.9f, [this, tables] { _actionarmatureSec(tables); }));
}

void HeroRefing::_actionarmatureSec(Tables tables) {
    for (RefiningTable& table : tables) table.recallEssence();
    showPlaying(m_burst, "xianjian_3");
    run(act::after(1, [tables] { _actionarmaturetre(tables); }));
}

void HeroRefing::_actionarmaturetre(Tables tables) {
    for (RefiningTable& table : tables) table.fadeBackIn();
}

// The buttons

void HeroRefing::OnAddHeroBtnClicked() {
    if (auto* list = menuScreen<CHeroList>()) list->open(HeroListState::Refine);
}

void HeroRefing::OnAutoAddHeroBtnClicked() {
    auto* list = menuScreen<CHeroList>();
    if (!list) return;
    list->delSel();
    list->ExtrangeGroup();
    list->RefreshAddHeroIcon();
    // The button's picture and the message both depend on the resulting selection, so they come
    // after the list has finished its three steps.
    _refreshAutoBtnState();
    if (list->selection().empty()) showMessage(kNoSuitableHero);
}

void HeroRefing::OnNormalRefingBtnClicked() {
    auto* list = menuScreen<CHeroList>();
    if (!list) return;
    // Taken before any request, since the player's amount is the end of the later roll and can no
    // longer tell where it began.
    m_godJadeBefore = player().getGodJade();
    // The gold check comes first, so a selection to which both questions apply raises only this
    // one. Neither question sends the request from here.
    if (list->IsHaveGoldHero()) {
        showMessage(kAskGiveUpGoldHero, TipType::RefineHeroes);
    } else if (list->isHaveGoodHero()) {
        showMessage(kAskRefineGoodHero, TipType::RefineHeroes);
    } else {
        list->sendRefingMsg();
    }
}

void HeroRefing::OnGotoMysteryShopBtnClicked() {
    if (requireLevel(kMysteryShopLevel)) goToMysteryShop();
}

void HeroRefing::OnExplainBtnClicked() {
    popups().show(PopupKind::Explanation, kRefiningTopic);
}

void HeroRefing::OnBackBtnClicked() {
    // The flag is cleared as it is read, so it redirects a single Back; the next one opens the
    // list.
    if (std::exchange(m_fromMysteryShop, false)) return goToMysteryShop();
    if (auto* list = menuScreen<CHeroList>()) list->open(HeroListState::Browse);
}
