/*
 * Builds one table of the altar, with a button for its hero, stars, a flickering light and two
 * effects, and plays its part in the sacrifice. HeroRefing calls burn, sendEssence, recallEssence
 * and fadeBackIn in that order: the first makes the hero invisible and the last brings the slot
 * back. The effects are attached to the altar and not to the table, so they neither bob nor shrink
 * with it.
 */
#include "heroes/growth/RefiningTable.h"

#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"
#include "ui/kit/ShowPlaying.h"

namespace {

/// The tables further back are smaller.
struct Place {
    Vec2 at;
    float scale;
    int z;
    // In the table's own coordinates, since the slot is its child and moves and scales with it.
    Vec2 slotAt;
};
// Indexed by table: the front one, then a left and a right one in the middle, then a left and a
// right one at the back. Nearer tables have the higher z and cover those behind.
constexpr std::array<Place, RefiningTable::kCount> kPlaces{{{{320, 350}, 0.8f, 3, {130, 210}},
                                                            {{120, 500}, 0.72f, 2, {130, 205}},
                                                            {{520, 500}, 0.72f, 2, {130, 205}},
                                                            {{170, 670}, 0.64f, 1, {135, 200}},
                                                            {{470, 670}, 0.64f, 1, {135, 200}}}};
constexpr int kEffectZ = 101;
constexpr int kFlashTag = 2;

std::string silhouetteOf(int index) {
    return formatString("new_ui/RefingShadow%d.png", index + 1);
}

}  // namespace

RefiningTable::RefiningTable(Node* altar, int index, const std::function<void()>& onTap) : m_index(index) {
    const Place& place = kPlaces[index];
    Sprite* table =
        addPicture(altar, "new_ui/SmallTable.png", place.at, {.scale = place.scale, .z = place.z});
    _actionTableStage(table, {0, 8});
    addPicture(table, "new_ui/RefingTableShadow.png", {126, 84}, {.z = 2});
    m_flash =
        addPicture(table, "new_ui/TableFlash.png", {90, 110}, {.hidden = true, .tag = kFlashTag, .z = 1});
    const float flicker = Random::between(1, 1.1f);  // each table at a pace of its own, both ways alike
    m_flash->run(act::forever(act::sequence(act::fadeTo(flicker, 100), act::fadeTo(flicker, kOpaque))));
    // Tagged by the number of the hero that it shows, 1 to 5.
    m_slot =
        addButton(table, silhouetteOf(index), place.slotAt, {.onClick = onTap, .tag = index + 1, .z = 5});
    // The stars run from 30 left of the slot's centre in steps of 20, and 80 below it.
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        m_stars[i] = addPicture(table, "new_ui/RefingHeroStar.png",
                                place.slotAt + Vec2{-30 + 20 * static_cast<float>(i), -80},
                                {.hidden = true, .z = 100});
    }

    m_essence = addArmature(altar, "xianji_1", place.at, {.hidden = true, .z = kEffectZ});
    m_fire = addArmature(altar, "xianji_1", place.at + Vec2{5, 30}, {.hidden = true, .z = kEffectZ});
}

void RefiningTable::_actionTableStage(Node* node, Vec2 offset) {
    const auto someSeconds = [] { return 1 + 0.12f * Random::between(1, 6); };
    // Both moves have absolute targets based on this position, so the loop doesn't drift, but the
    // node must already be in place.
    const Vec2 rest = node->getPosition();
    // Each way takes between 1.12 and 1.72 seconds. With an offset of 8 the rise is 9 to 19
    // points. The random values are drawn once and then repeat, so each node keeps its own rhythm.
    const Action rise = act::moveTo(someSeconds(), rest + offset + Vec2{0, Random::between(1, 11)});
    node->run(act::forever(act::sequence(rise, act::moveTo(someSeconds(), rest))));
}

// An id without a row in the hero table, which is how a slot is emptied, brings back the
// silhouette at full size without stars or light.
void RefiningTable::show(uint16_t baseId) {
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(baseId);
    m_flash->setVisible(hero != nullptr);
    m_slot->setScale(hero ? 0.7f : 1);
    for (std::size_t i = 0; i < m_stars.size(); ++i) m_stars[i]->setVisible(hero && i < hero->Star);
    if (!hero) return setPicture(m_slot, silhouetteOf(m_index));

    SetHeroDisplayBtn(m_slot, hero->fetterId);
}

void RefiningTable::burn() {
    showPlaying(m_fire, "xianjian_2");
    // Made transparent and not hidden, so that fadeBackIn can fade it in with whatever picture it
    // has by then.
    m_slot->setOpacity(0);
}

void RefiningTable::sendEssence() {
    showPlaying(m_essence, "xianjian_1");
    m_essence->run(act::moveTo(0.8f, kAltarCenter));
}

void RefiningTable::recallEssence() {
    m_essence->setVisible(false);
    // Moved back while hidden, so that the next sacrifice starts from the table again.
    m_essence->setPosition(kPlaces[m_index].at);
}

void RefiningTable::fadeBackIn() {
    m_slot->run(act::fadeIn(1));
}
