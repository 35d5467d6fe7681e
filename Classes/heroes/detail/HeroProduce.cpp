/*
 * Builds a pop-up with one hero, the number of its fragments that the player owns, and a list of
 * the places that yield it. After init, refreshProduceByBaseID fills it for a hero: each source of
 * the hero becomes a cell, for which describe turns the kind of source into a title and a hint.
 * The cell's button hands that kind to goTo, which opens the matching screen or refuses for want
 * of level. The pop-up closes when goTo succeeds and stays open otherwise.
 */
#include "heroes/detail/HeroProduce.h"

#include "adventure/dungeons/CCopyMain.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "shop/store/CShopMain.h"
#include "ui/Kit.h"
#include "ui/icons/HeroIconBaseFrame.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kTitle{40941};
constexpr TextId kOwnedFragments{40942};
constexpr TextId kBossShop{40944};
constexpr TextId kBossShopHint{40933};
constexpr TextId kMysteryShop{40340};
constexpr TextId kMysteryShopHint{40931};
constexpr TextId kSummons{40041};
constexpr TextId kSummonsHint{40932};
constexpr TextId kStoryStageHint{40934};  // %s: the world, %d: its id, %d: the stage's place in it
constexpr TextId kPlaceHint{40935};       // %s: the dungeon or world

// The icon shows this hero from init until refreshProduceByBaseID names another.
constexpr uint16_t kFirstShownHero = 125;

// The route button in the same cell is tagged with the source's index, which counts from 0, so
// these tags stay clear of it for up to 101 sources.
constexpr int kCellPictureTag = 101;
constexpr int kCellTitleTag = 102;
constexpr int kCellHintTag = 103;

// The numbers are those of sourceKind in the table rows, which are cast to this type unchecked, so
// they must not be renumbered. A kind beyond the list ends in the default branches below.
enum class Source : uint16_t {
    None = 0,
    BossShop = 1,
    MysteryShop = 2,
    Summons = 3,
    Story = 4,
    Elite = 5,
    Active = 6
};

struct Description {
    Caption title;
    Caption hint;
};

Description describe(const T_HeroProducer& source) {
    const T_WorldInfo* world = CStaticDB::Instance()->getWorldInfo(source.worldId);
    switch (Source{source.sourceKind}) {
        case Source::BossShop: return {kBossShop, kBossShopHint};
        case Source::MysteryShop: return {kMysteryShop, kMysteryShopHint};
        case Source::Summons: return {kSummons, kSummonsHint};
        case Source::Story: {
            if (!world) return {texts::kStoryStages, ""};
            // The distance from the start counts from 0, so the hint adds 1: with ids {11, 12,
            // 13}, dungeon 12 is at distance 1 and shows as stage 2.
            const auto place =
                std::ranges::find(world->dungeonIds, source.dungeonId) - world->dungeonIds.begin();
            return {texts::kStoryStages,
                    formatText(kStoryStageHint, textOf(world->name), source.worldId, place + 1)};
        }
        case Source::Elite:
            return {texts::kEliteStages,
                    formatText(kPlaceHint, CStaticDB::Instance()->getDungeonName(source.dungeonId))};
        case Source::Active:
            return {texts::kActiveStages, world ? formatText(kPlaceHint, textOf(world->name)) : ""};
        default: return {};
    }
}

// The level is checked first, so that a refusal leaves the menu where it is. If the shop screen
// does not exist after the switch, the tab stays unset, yet the move counts as done.
bool goToShop(ShopTab tab, int level) {
    if (!requireLevel(level)) return false;
    mainMenu()->setLayerState(MenuState::Shop);
    if (auto* shop = existingScreen<CShopMain>()) shop->ChangeShopTitleState(tab);
    return true;
}

// Unlike the shop, the maps ask for no level here, so this cannot refuse.
bool goToMap(MapTab tab) {
    mainMenu()->setLayerState(MenuState::DungeonMaps);
    if (auto* maps = existingScreen<CCopyMain>()) maps->setCopyType(tab);
    return true;
}

/// False when the player's level is too low for the place.
bool goTo(Source source) {
    switch (source) {
        case Source::BossShop:
            mainMenu()->setLayerState(MenuState::WorldBoss);
            popups().show(PopupKind::BossShop);
            return true;
        case Source::MysteryShop: return goToShop(ShopTab::Mystery, kMysteryShopLevel);
        case Source::Summons: return goToShop(ShopTab::Eggs, kSummonLevel);
        case Source::Story: return goToMap(MapTab::Normal);
        case Source::Elite: return goToMap(MapTab::Elite);
        case Source::Active: return goToMap(MapTab::Active);
        // Success for a kind without a place of its own, so its button just closes the pop-up.
        default: return true;
    }
}

}  // namespace

bool HeroProduce::init() {
    logInfo("HeroProduce::init");
    // The nodes below hang on the centre layer inherited from the frame, so the frame's init has
    // to come first.
    if (!CMidCenterFrame::init(/*withCloseButton=*/true)) return false;

    addLabel(m_centerLayer, FontStyle::Text30, kTitle, {320, 845}, {.color = colors::kGold});
    addPicture(m_centerLayer, "HeroProduceBG.png", {320, 500});
    m_icon = addNode(m_centerLayer, HeroIconBaseFrame::create(), {150, 765});
    m_icon->refreshByHeroBaseID(kFirstShownHero);
    // Centred at x 300, a long name stops short of the icon, which ends at x 203.
    m_name = addLabel(m_centerLayer, FontStyle::Text34, "", {300, 790}, {.maxWidth = 180});
    addLabel(m_centerLayer, FontStyle::Text34, kOwnedFragments, {340, 740});
    m_fragments = addLabel(m_centerLayer, FontStyle::Text34, "", {530, 740});
    m_list = addList(m_centerLayer, {7, 156}, {.cell = {628, 87}, .view = {628, 535}});
    return true;
}

// An unknown id returns before anything is touched, and the pop-up keeps the hero it had.
void HeroProduce::refreshProduceByBaseID(uint16_t baseId) {
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(baseId);
    if (!hero) return;
    m_icon->refreshByHeroBaseID(baseId);
    m_name->setString(hero->name);
    // Fragments are items whose id is the hero's base id plus a fixed offset.
    m_fragments->setString(player().getItemNums(baseId + kHeroFragmentIdOffset));

    // A first source of kind None also means that the hero can't be obtained, and the list then
    // stays empty. The test for an empty list must come first, as front() needs an element.
    const bool obtainable =
        !hero->sources.empty() && Source{hero->sources.front().sourceKind} != Source::None;
    fillList(m_list, obtainable ? hero->sources.size() : 0,
             [&](Node* cell, int index) { _refreshCellinfo(hero->sources[index], cell, index); });
}

void HeroProduce::_refreshCellinfo(const T_HeroProducer& source, Node* cell, int index) {
    const Description description = describe(source);
    addPicture(cell, "HeroProduceCell.png", {314, 45}, {.tag = kCellPictureTag});
    // A box is centred on its x: the title's runs from 100 to 400, the hint's from 90, so that the
    // hint ends at 90 + 315 = 405 at the latest.
    addLabel(cell, FontStyle::Text22, description.title, {250, 65}, {.box = {300, 50}, .tag = kCellTitleTag});
    // The hint begins at the left edge of its box of 400, and shrinks to end before the route button at x
    // 412.
    addLabel(cell, FontStyle::Text22, description.hint, {290, 35},
             {.box = {400, 50}, .maxWidth = 315, .tag = kCellHintTag});
    // The click handler keeps a copy of the kind, so it doesn't depend on the source row after the
    // cell is built.
    addButton(cell, "new_ui/btn_6.png", {480, 53},
              {.icon = "GotoText.png",
               .iconAt = {0, 2},
               .inList = true,
               .onClick = [this, kind = source.sourceKind] { _onSelAcvtiveBtnClicked(kind); },
               .tag = index});
}

void HeroProduce::_onSelAcvtiveBtnClicked(uint16_t sourceKind) {
    if (goTo(Source{sourceKind})) setShow(false, 0);
}
