/*
 * Runs the screen on which a hero takes its next advance step: it shows the ring, the gains drawer
 * and the step's demands, checks them and sends the request. m_target holds the hero's onlyId, not
 * the hero, and the refresh methods look the hero up anew, so they show its current record. A
 * duplicate is chosen on the list screen and handed in through setOfferingsInfo, which keeps it in
 * m_offering until the demands are refreshed without keepChoice. respAdvanceInfo closes the
 * circle: it plays the effect and sets the target again.
 */
#include "heroes/growth/CHeroAdvance.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "heroes/OwnedHero.h"
#include "heroes/growth/AdvanceGains.h"
#include "heroes/growth/AdvanceRing.h"
#include "heroes/growth/GrowthTexts.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/GrowthRecords.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kMaterials{40705};
constexpr TextId kDuplicateHint{40709};
constexpr TextId kChooseDuplicate{40706};
constexpr TextId kNoDuplicate{40707};
constexpr TextId kOwned{40496};
constexpr TextId kCost{40269};
constexpr TextId kTrain{40356};
constexpr TextId kLastStageReached{40492};

constexpr TextId kSoulStonesShort{40711};
constexpr TextId kSoulStonesShortTitle{40792};
constexpr TextId kDuplicateNotChosen{40710};
constexpr TextId kDuplicateNotChosenTitle{40790};
constexpr TextId kMaterialsShort{40762};

constexpr int kSlotCount = 4;
/// The duplicate's status begins at the left edge of its box of 200.
constexpr Vec2 kChooseDuplicateAt{63, -30};
constexpr Vec2 kNoDuplicateAt{58, -30};
constexpr Size kSlotLabelBox{200, 50};
// Both orders apply on m_upper, where the ring and the gains drawer keep the default, so the
// lights lie above these and the success effect above the lights.
constexpr int kLightsZ = 1;
constexpr int kSuccessZ = 2;
constexpr float kSkyHeight = 490;

bool isOwned(ItemCount material) {
    return player().getItemNums(material.itemId) >= material.count;
}

bool canAfford(const AdvanceStep& step) {
    return (step.costsSoulStones() ? player().getSoul() : player().getGold()) >= step.cost.amount;
}

}  // namespace

bool CHeroAdvance::init() {
    logInfo("CHeroAdvance::init");
    if (!GrowthScreen::init()) return false;

    m_upper = addCenterLayer(this);
    _createShowInfo(m_upper);
    _createDemandInfo(addCenterLayer(this, kPinBottom));
    _createAttUpInfo(m_upper);
    addBackButton(this, [this] { OnBackBtnClicked(); });
    return true;
}

void CHeroAdvance::_createShowInfo(Node* layer) {
    // Stretches the sky upright on taller screens: an extra height of 98 gives 1 + 98 / 490, a
    // scale of 1.2.
    addPicture(layer, "new_ui/Sky.jpg", {320, 520}, {.scale = {1, 1 + GetAdaptiveAddHeight() / kSkyHeight}});
    // The stages' lights shine over the stage buttons and over the open gains panel too.
    Node* lights = addGroup(layer, {}, {.z = kLightsZ});
    m_ring = layer->addChild(AdvanceRing::create([this] { OnTrainBtnClicked(); }, lights));
}

void CHeroAdvance::_createAttUpInfo(Node* layer) {
    m_gains = layer->addChild(AdvanceGains::create());
}

void CHeroAdvance::_createDemandInfo(Node* layer) {
    m_demands = addGroup(layer);
    addLabel(m_demands, FontStyle::Text24, kMaterials, {72, 257});
    m_duplicateHint = addLabel(m_demands, FontStyle::Text24, kDuplicateHint, {320, 257}, {.maxWidth = 190});
    m_slots = addGroup(m_demands);

    const auto addBox = [this](TextId caption, float y) {
        Sprite* box = addPicture(m_demands, "FightIconBG.png", {524, y});
        addLabel(box, FontStyle::Text20, caption, {30, 19}, {.maxWidth = 56});
        return box;
    };
    m_soulStoneBox = addBox(kOwned, 255);
    addPicture(m_soulStoneBox, "MonsterSoulStone.png", {81, 18}, {.scale = 0.45});
    m_soulStones = addLabel(m_soulStoneBox, FontStyle::Number22, "", {160, 19});
    Node* priceBox = addBox(kCost, 210);
    m_currency = addPicture(priceBox, "", {81, 18}, {.scale = 0.45});
    m_price = addLabel(priceBox, FontStyle::Number22, "", {160, 19});

    m_confirmButton =
        addButton(m_demands, "new_ui/btn_6.png", {526, 148},
                  {.caption = kTrain, .captionAt = {1, 1}, .onClick = [this] { OnSureBtnClicked(); }});
    m_lastStageNotice = addLabel(layer, FontStyle::Text30, kLastStageReached, {320, 240},
                                 {.color = colors::kGold, .hidden = true});
}

void CHeroAdvance::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) {
        m_gains->close();
        return m_ring->rest();
    }
    setShowAction(true);
    // rest() took the lights away when the screen was hidden, so an unlit ring needs a redraw; one
    // that setTatgetID has already filled does not.
    if (!m_ring->isLit()) refreshShowInfo();  // back from the pick of a duplicate
    m_ring->startTurning();
}

void CHeroAdvance::OnBackBtnClicked() {
    playClick();
    returnToOpener();
}

// The target

void CHeroAdvance::setTatgetID(uint32_t onlyId) {
    m_target = onlyId;
    refreshAttUpInfo();
    refreshShowInfo();
    // A new target drops the duplicate chosen for the old one, hence the false.
    refreshDemandInfo(false);
}

void CHeroAdvance::refreshShowInfo() {
    // If the hero is not found, the ring keeps what it last showed.
    if (const auto hero = findOwnedHero(m_target)) m_ring->show(*hero);
}

void CHeroAdvance::refreshAttUpInfo() {
    if (const auto hero = findOwnedHero(m_target)) m_gains->show(*hero);
}

// What the next step takes

std::optional<AdvanceStep> CHeroAdvance::nextStep() const {
    const auto hero = findOwnedHero(m_target);
    if (!hero) return std::nullopt;
    return advanceStepAfter(*CStaticDB::Instance(), hero->kind, hero->record.stars(), hero->record.stage());
}

// With keepChoice the slots stay as drawn, because rebuilding them would lose the chosen
// duplicate's icon; the notice, the button's caption and the price are still brought up to date.
void CHeroAdvance::refreshDemandInfo(bool keepChoice) {
    if (!keepChoice) m_offering = 0;
    // A hero that is not found gives no step either; without this check it would be shown as
    // having reached the last stage.
    if (!findOwnedHero(m_target)) return;

    const auto step = nextStep();
    m_lastStageNotice->setVisible(!step);
    m_demands->setVisible(step.has_value());
    if (!step) return;
    captionOf(m_confirmButton)->setString(step->stage == 0 ? texts::kAdvance : kTrain);
    if (!keepChoice) showSlots(*step);
    showPrice(*step);
}

void CHeroAdvance::showSlots(const AdvanceStep& step) {
    m_slots->removeAllChildren();
    // The nodes went with the old slots, and setOfferingsInfo tests m_duplicateIcon before it
    // draws on it.
    m_duplicateIcon = nullptr;
    m_duplicateStatus = nullptr;
    const auto hasRoom = [this] { return m_slots->getChildCount() < kSlotCount; };
    for (const ItemCount material : step.materials) {
        if (hasRoom()) addMaterialSlot(material);
    }
    m_duplicateHint->setVisible(step.needsDuplicate);
    if (step.needsDuplicate && hasRoom()) addDuplicateSlot();
}

CJXButton* CHeroAdvance::addSlot(int tag) {
    // The slots already present give the place of the new one: x 57, 182, 307, then 432.
    return addButton(m_slots, "ActiveAwardItemBG.png", {57 + 125 * m_slots->getChildCount(), 185},
                     {.tag = tag});
}

void CHeroAdvance::addMaterialSlot(ItemCount material) {
    CJXButton* slot = addSlot(material.itemId);
    attachItemBubble(slot, material.itemId);
    addPicture(slot, CreateItemIcon(material.itemId), {});
    // The count owned ends where the count needed begins, at the edges of their boxes.
    addLabel(slot, FontStyle::Text18, player().getItemNums(material.itemId), {-81, -30},
             {.align = HAlign::Right, .box = kSlotLabelBox});
    addLabel(slot, FontStyle::Text18, formatString("/%d", material.count), {118, -30},
             {.box = kSlotLabelBox, .color = costColor(isOwned(material))});
}

void CHeroAdvance::addDuplicateSlot() {
    CJXButton* slot = addSlot(m_slots->getChildCount());
    // Without a click of its own: the list it opens, or the tip it shows, is answer enough.
    slot->on(TouchEvent::UpInside, [this] { OnDemandItemBgBtnClicked(); });
    m_duplicateIcon = addPicture(slot, "AddHero_BG.png", {});
    m_duplicateIcon->run(blinking());
    // OnDemandItemBgBtnClicked decides by the same count between the list and the tip, so the text
    // and the tap agree.
    const bool available = player().getCommonHeroNum(m_target) > 0;
    m_duplicateStatus = addLabel(slot, FontStyle::Text18, available ? kChooseDuplicate : kNoDuplicate,
                                 available ? kChooseDuplicateAt : kNoDuplicateAt,
                                 {.box = kSlotLabelBox, .color = costColor(available)});
}

void CHeroAdvance::showPrice(const AdvanceStep& step) {
    m_soulStoneBox->setVisible(step.costsSoulStones());
    m_soulStones->setString(player().getSoul());
    setPicture(m_currency, step.costsSoulStones() ? "MonsterSoulStone.png" : "Icon_Golds.png");
    m_price->setString(step.cost.amount);
    m_price->setColor(costColor(canAfford(step)));
}

void CHeroAdvance::OnDemandItemBgBtnClicked() const {
    if (player().getCommonHeroNum(m_target) == 0) return showScreenTip(kNoSuitableHero);
    if (auto* list = menuScreen<CHeroList>()) list->open(HeroListState::AdvanceOffering);
}

void CHeroAdvance::setOfferingsInfo(uint32_t onlyId) {
    m_offering = onlyId;
    const auto duplicate = findOwnedHero(onlyId);
    // The icon is null while no duplicate slot is drawn; the id is then kept without a picture.
    if (!duplicate || !m_duplicateIcon) return;
    SetHeroIcon(m_duplicateIcon, duplicate->kind.ID);
    // Blinking can be cut off at any moment, so opacity and scale are set afresh after it.
    m_duplicateIcon->stopAllActions();
    m_duplicateIcon->setOpacity(kOpaque);
    m_duplicateIcon->setScale(0.9f);
    m_duplicateStatus->setVisible(false);
}

// Taking the step

void CHeroAdvance::OnSureBtnClicked() const {
    // The price comes first, then the duplicate, then the materials; the first that fails ends the
    // attempt, so nothing is sent unless they are met together.
    const auto step = nextStep();
    if (!step || (!step->costsSoulStones() && !requireGold(step->cost.amount, kGoldShortTitle))) return;
    // Gold has been settled above, so a price not met here is one in soul stones.
    if (!canAfford(*step)) {
        showMessage(kSoulStonesShort, TipType::GoTower, kSoulStonesShortTitle);
    } else if (step->needsDuplicate && m_offering == 0) {
        showMessage(kDuplicateNotChosen, kDuplicateNotChosenTitle);
    } else if (!std::ranges::all_of(step->materials, isOwned)) {
        showMessage(kMaterialsShort, TipType::MaterialMissing, kMaterialsShortTitle);
    } else {
        sentAdvanceMsg();
    }
}

void CHeroAdvance::sentAdvanceMsg() const {
    // The offering is 0 when no duplicate was chosen, which OnSureBtnClicked lets through for a
    // step that needs none.
    sendAlone(MSG_REQUEST_ADVANCE_HERO{{}, m_target, m_offering});
}

void CHeroAdvance::respAdvanceInfo(uint32_t onlyId) {
    // An answer for a hero that is no longer the target changes nothing here.
    if (onlyId != m_target) return;
    for (const char* file : {"Particle/HeroAdvance_1.plist", "Particle/HeroAdvance_2.plist"}) {
        playParticles(m_upper, file, {320, 500}, {.scale = 1.5, .z = kSuccessZ});
    }
    // Redraws the screen from the hero's record, which must hold the new stage by now, and clears
    // m_offering so that the next request does not name the same duplicate again.
    setTatgetID(m_target);
}
