/*
 * Compares an owned hero with its next form and sends the request to evolve it. setUpdate stores
 * the hero's id in m_target; showTarget, RefreshGold and the evolve button look the hero up again
 * from that id, so none of them works on an old record. The display colours what is missing but
 * blocks nothing, and the click repeats the checks before it sends. Both use hasReachedCap and
 * isLacking, so they agree on level and materials.
 */
#include "heroes/growth/CHeroEvolution.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "heroes/OwnedHero.h"
#include "heroes/growth/EvolutionEff.h"
#include "heroes/growth/EvolutionPanel.h"
#include "heroes/growth/GrowthTexts.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "net/Requests.h"
#include "net/protocol/GrowthRecords.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kTitle{40327};
constexpr TextId kGoldNeeded{40596};
constexpr TextId kLackingMark{40560};
constexpr TextId kEvolve{40330};
constexpr TextId kLevelTooLow{40054};
constexpr TextId kOfferIntensifying{40146};
constexpr TextId kMaterialsShort{40180};
constexpr TextId kWhereToFind{40562};  // %s: the item

// The two materials that each come from one place.
constexpr uint16_t kWorldBossMaterial = 13;
constexpr uint16_t kActiveWorldMaterial = 3;

bool hasReachedCap(const OwnedHero& hero) {
    return hero.record.level >= static_cast<uint8_t>(hero.kind.levelCap);
}

// Item 0 marks an unused material slot, which never counts as lacking. Owning exactly the needed
// count is enough: 20 of 20 passes, 19 of 20 is lacking.
bool isLacking(ItemCount material) {
    return material.itemId != 0 && player().getItemNums(material.itemId) < material.count;
}

void offerPlacesToFind(uint16_t itemId, TipType places) {
    const T_ItemInfo* item = CStaticDB::Instance()->getItemInfo(itemId);
    if (item) showMessage(formatText(kWhereToFind, textOf(item->name)), places);
}

// The two materials with a place of their own lead there once requireLevel passes; any other item
// gets the plain message that materials are short.
void tellOfLack(uint16_t itemId) {
    if (itemId == kWorldBossMaterial) {
        if (requireLevel(kWorldBossLevel)) offerPlacesToFind(itemId, TipType::GoWorldBoss);
    } else if (itemId == kActiveWorldMaterial) {
        if (requireLevel(kEvolutionLevel)) offerPlacesToFind(itemId, TipType::GoActiveDungeons);
    } else {
        showMessage(kMaterialsShort, kMaterialsShortTitle);
    }
}

}  // namespace

bool CHeroEvolution::init() {
    logInfo("CHeroEvolution::init");
    if (!GrowthScreen::init()) return false;

    Node* layer = addCenterLayer(this, kPinCenter, {320, 470});
    addLabel(layer, FontStyle::Text26, kTitle, {325, 798});
    m_before = layer->addChild(EvolutionPanel::create(EvolutionPanel::Side::Before));
    m_after = layer->addChild(EvolutionPanel::create(EvolutionPanel::Side::After));
    addPicture(layer, "ArrowIcon.png", {320, 607}, {.rotation = 90});

    addPicture(layer, "new_ui/SpeedGoldBG.png", {320, 250});
    addLabel(layer, FontStyle::Text22, kGoldNeeded, {70, 250}, {.color = colors::kGold});
    addPicture(layer, "Icon_Golds.png", {450, 250}, {.scale = 0.5});
    m_gold = addLabel(layer, FontStyle::Number25, "", {475, 250}, {.anchor = anchors::kLeft});
    m_materials = addGroup(layer);
    m_evolveButton =
        addButton(layer, "new_ui/btn_6.png", {500, 180},
                  {.caption = kEvolve, .captionAt = {0, 2}, .font = FontStyle::Text20, .onClick = [this] {
                       OnEvolutionBtnClicked();
                   }});
    addBackButton(this, [this] { OnBackBtnClicked(); });
    return true;
}

void CHeroEvolution::setUpdate(bool show, unsigned uniqueId) {
    if (!show) return;
    // An id of 0 keeps the earlier target and what is shown of it, and just brings the screen up.
    if (uniqueId != 0) {
        m_target = uniqueId;
        showTarget();
    }
    setShowAction(true);
}

void CHeroEvolution::showTarget() {
    const auto hero = findOwnedHero(m_target);
    const T_HeroInfo* evolved = hero ? CStaticDB::Instance()->getHeroInfo(hero->kind.evolvesInto) : nullptr;
    // This also covers a hero whose kind has no next form in the tables. The screen then keeps
    // what it showed before.
    if (!evolved) return;
    const auto& [record, kind] = *hero;

    m_before->show(kind, record.level, record.advance);
    // The next form is shown at the level cap of the present one, where evolving becomes possible.
    // A hero at 37 of 60 reads 37/60 on the left and 60 over the new form's own cap on the right.
    m_after->show(*evolved, static_cast<uint8_t>(kind.levelCap), record.advance);
    if (auto* effect = popup<EvolutionEff>()) effect->refreshEvolutionEftInfo(evolved->ID);

    const bool grown = hasReachedCap(*hero);
    m_before->setLevelColor(costColor(grown));
    // The caption gives the reason, but the button stays clickable: below the cap, a click offers
    // to intensify the hero.
    captionOf(m_evolveButton)->setString(grown ? kEvolve : kLevelTooLow);
    captionOf(m_evolveButton)->setColor(costColor(grown));

    // The slots are built anew on each refresh, so the old ones must go first or they would pile
    // up under the new.
    m_materials->removeAllChildren();
    for (std::size_t slot = 0; slot < kind.evolutionMaterials.size(); ++slot) {
        addMaterial(kind.evolutionMaterials[slot], {70 + 90 * slot, 180});
    }
    RefreshGold();
}

void CHeroEvolution::addMaterial(ItemCount material, Vec2 at) {
    Sprite* slot = addPicture(m_materials, "ActiveAwardItemBG.png", at, {.scale = 0.8});
    // An unused slot keeps its empty frame, so the row has the same length for every hero.
    if (material.itemId == 0) return;

    const bool lacking = isLacking(material);
    CJXButton* icon =
        addButton(slot, CreateIconBtn(material.itemId), {50, 50},
                  {.onClick = [material] { OnItemLackBtnClick(material.itemId); }, .silent = true});
    // The icon reacts to clicks just while the material is lacking, as its click does nothing but
    // tell where to find more.
    icon->setStateEnabled(lacking);
    icon->setColor(lacking ? colors::kGray : colors::kWhite);
    addLabel(slot, FontStyle::Text20, kLackingMark, {50, 50}, {.color = colors::kRed, .hidden = !lacking});

    const std::string needed = formatString("/%d", material.count);
    // Allows 10 points per character, so that both labels meet at one point. "/20" has three
    // characters and starts at 96 - 30 = 66; the owned count ends there, and the two read as one
    // text.
    const float neededWidth = 10 * static_cast<float>(needed.size());
    addLabel(slot, FontStyle::Text18, needed, {96 - neededWidth, 20}, {.anchor = anchors::kLeft});
    addLabel(slot, FontStyle::Text18, player().getItemNums(material.itemId), {96 - neededWidth, 20},
             {.anchor = anchors::kRight, .color = costColor(!lacking)});
}

void CHeroEvolution::RefreshGold() {
    const auto hero = findOwnedHero(m_target);
    if (!hero) return;
    m_gold->setString(hero->kind.evolutionGold);
    m_gold->setColor(costColor(player().getGold() >= hero->kind.evolutionGold));
}

// Level, materials and gold are checked in this order, and the first that fails ends the click. Of
// several lacking materials, the player hears of the first one in slot order.
void CHeroEvolution::OnEvolutionBtnClicked() const {
    const auto hero = findOwnedHero(m_target);
    if (!hero) return;
    if (!hasReachedCap(*hero))
        return showMessage(kOfferIntensifying, TipType::IntensifyBeforeEvolution, kLevelTooLow);

    const auto& materials = hero->kind.evolutionMaterials;
    const auto lacking = std::ranges::find_if(materials, isLacking);
    if (lacking != materials.end()) return tellOfLack(lacking->itemId);
    if (!requireGold(hero->kind.evolutionGold, kGoldShortTitle)) return;

    sendAndWait(MSG_REQUEST_EVOLUTION_HERO{{}, m_target});
}

// The tip it opens is its only answer: it makes no click.
void CHeroEvolution::OnItemLackBtnClick(uint16_t itemId) {
    // This first message stays only for a player whose level is too low for the better advice.
    offerPlacesToFind(itemId, TipType::MaterialMissing);
    tellOfLack(itemId);
}

void CHeroEvolution::OnBackBtnClicked() {
    playClick();
    // The opener is set afresh from the menu's previous state, and this has to come before
    // returnToOpener.
    setOpener(mainMenu()->getPrevLayerState());
    returnToOpener(HeroListState::EvolutionTarget);
}
