// Finding heroes, monsters and props: by id, by place, by distance.
#include "battle/sim/PveBattle.h"
#include "data/tables/rows/MonsterRows.h"

namespace {

// An exchange sort. It is not stable, and its way with equal distances decides who is hit first, so no
// other sort may take its place.
template <class Entity>
std::vector<Entity*> nearestFirst(std::vector<Entity*> entities, const T_Point& point) {
    // The array has a fixed size and the loops below don't check it, so a caller must pass at most
    // 2 * kSlotsPerWave entities.
    std::array<float, 2 * kSlotsPerWave> distances{};
    for (size_t i = 0; i < entities.size(); ++i)
        distances[i] = distanceBetween(point, entities[i]->GetPosition());
    for (size_t i = 0; i < entities.size(); ++i) {
        for (size_t j = i + 1; j < entities.size(); ++j) {
            // Equal distances don't swap with each other, but a nearer entity behind them can
            // still turn their order round. A, B and C at 5, 5 and 3 become C, B, A, since C
            // changes places with A.
            if (distances[i] <= distances[j]) continue;
            std::swap(distances[i], distances[j]);
            std::swap(entities[i], entities[j]);
        }
    }
    return entities;
}

// Collects pointers into the span itself, in the order of the span. They hold only while the
// battle keeps those entities where they are.
template <class Entity>
std::vector<Entity*> pick(std::span<Entity> entities, auto fits) {
    std::vector<Entity*> picked;
    picked.reserve(entities.size());
    for (Entity& entity : entities) {
        if (fits(entity)) picked.push_back(&entity);
    }
    return picked;
}

// Takes the first fit in the given order, so on a list sorted by distance it yields the nearest
// fit. Without a fit the result is null.
template <class Entity>
Entity* firstOf(const std::vector<Entity*>& entities, auto fits) {
    const auto found = std::ranges::find_if(entities, fits);
    return found == entities.end() ? nullptr : *found;
}

template <class Entity>
Entity* extremeOf(const std::vector<Entity*>& entities, Extreme extreme, auto measure) {
    // An empty list must leave here, because both searches would return the end iterator, which
    // can't be dereferenced. Among equal measures both return the earliest entity.
    if (entities.empty()) return nullptr;
    return *(extreme == Extreme::Most ? std::ranges::max_element(entities, {}, measure)
                                      : std::ranges::min_element(entities, {}, measure));
}

// Wraps n round the list, so any number is a valid choice: with 3 entities, n = 7 picks index 1.
// The empty list is caught before the modulo, which would otherwise divide by zero.
template <class Entity>
Entity* nthOf(const std::vector<Entity*>& entities, uint32_t n) {
    return entities.empty() ? nullptr : entities[n % entities.size()];
}

auto distanceFrom(const T_Point& point) {
    return [point](const Object* object) { return distanceBetween(point, object->GetPosition()); };
}

auto touchesBox(const T_Point& centre, uint16_t halfWidth, uint16_t halfHeight) {
    return [=](const Object* object) { return object->IsCollision(centre, halfWidth, halfHeight); };
}

// The path is captured by reference, so the predicate must be used up while the caller's line
// still exists. A hit needs both tests: the object touches the box round the bullet's present
// point, and its circle touches the strip along the path.
auto touchesBullet(const T_Point& point, const T_Line& path, uint16_t width) {
    return [point, &path, width](const Object* object) {
        return object->IsCollision(point, width, width) &&
               IsCollisionByCircleAndRect(object->GetPosition(), object->GetCollisionR(), path, width);
    };
}

std::vector<Hero*> withoutTheFallen(std::vector<Hero*> heroes) {
    std::erase_if(heroes, [](const Hero* hero) { return hero->IsDead(); });
    return heroes;
}

}  // namespace

std::vector<Hero*> PveBattle::livingHeroes() const {
    return withoutTheFallen({m_Heros.begin(), m_Heros.end()});
}

std::vector<Monster*> PveBattle::livingMonsters() {
    return pick(monsters(), [](const Monster& monster) { return !monster.IsDead(); });
}

// Goes by hp and not by IsDead(), so this list and livingMonsters() need not agree. The live
// count, the choice by hp and the choice by number draw on this one.
std::vector<Monster*> PveBattle::monstersWithHp() {
    return pick(monsters(), [](const Monster& monster) { return monster.GetHp() > 0; });
}

uint8_t PveBattle::GetLiveHeroNum() const {
    return livingHeroes().size();
}

uint8_t PveBattle::GetLiveMonsterNum() {
    return monstersWithHp().size();
}

Object* PveBattle::GetDungeonObject(E_Object_Type type, uint32_t id) {
    const auto hasId = [id](const Object& object) { return object.GetID() == id; };
    switch (type) {
        case E_Object_Type::Hero:
            // The fallen are searched too, so an id still finds its hero after death.
            return firstOf<Hero>({m_Heros.begin(), m_Heros.end()},
                                 [&](const Hero* hero) { return hasId(*hero); });
        // Index 0 of the matches is the first one in storage order, or null if the id is unknown.
        case E_Object_Type::Monster: return nthOf(pick(monsters(), hasId), 0);
        case E_Object_Type::Prop: return nthOf(pick(props(), hasId), 0);
        default: return nullptr;
    }
}

// The fallen take part in the sort, since they can change the order of equally distant heroes.
std::vector<Hero*> PveBattle::_sortHerosByMinDis(const T_Point& point) const {
    return withoutTheFallen(nearestFirst<Hero>({m_Heros.begin(), m_Heros.end()}, point));
}

// Unlike the heroes, dead monsters are dropped before the sort and can't affect the order of
// equals.
std::vector<Monster*> PveBattle::_sortMonstersByMinDis(const T_Point& point) {
    return nearestFirst(livingMonsters(), point);
}

std::vector<Object*> PveBattle::_sortObjectsByMinDis(const T_Point& point) {
    std::vector<Object*> objects;
    // Monsters go in before props. This starting order matters, because the sort settles equal
    // distances by it.
    objects.reserve(m_MonsterMax + m_PropMax);
    for (Monster& monster : monsters()) {
        if (!monster.IsDead()) objects.push_back(&monster);
    }
    for (Prop& prop : props()) {
        // A wall strip never counts as a target here, even while it is in effect.
        if (prop.IsAffect() && prop.row().kind != PropKind::WallStrip) objects.push_back(&prop);
    }
    return nearestFirst(std::move(objects), point);
}

Hero* PveBattle::IsHeroCollision(const T_Point& point, uint16_t halfWidth, uint16_t halfHeight) {
    return firstOf(_sortHerosByMinDis(point), touchesBox(point, halfWidth, halfHeight));
}

Monster* PveBattle::IsMonsterCollision(const T_Point& point, uint16_t halfWidth, uint16_t halfHeight) {
    return firstOf(_sortMonstersByMinDis(point), touchesBox(point, halfWidth, halfHeight));
}

Hero* PveBattle::IsHeroLineCollision(const T_Point& point, const T_Line& line, uint16_t width) {
    return firstOf(_sortHerosByMinDis(point), touchesBullet(point, line, width));
}

Monster* PveBattle::IsMonsterLineCollision(const T_Point& point, const T_Line& line, uint16_t width) {
    return firstOf(_sortMonstersByMinDis(point), touchesBullet(point, line, width));
}

Hero* PveBattle::GetHeroByDis(const T_Point& point, Extreme distance, uint8_t skippedSlot) {
    std::vector<Hero*> candidates = livingHeroes();
    // The erase compares pointers. If the skipped hero has fallen, it isn't among the candidates
    // and nothing is removed.
    std::erase(candidates, GetHero(skippedSlot));
    return extremeOf(candidates, distance, distanceFrom(point));
}

Monster* PveBattle::GetMonsterByDis(const T_Point& point, Extreme distance) {
    return extremeOf(livingMonsters(), distance, distanceFrom(point));
}

Monster* PveBattle::_getMonsterByHp(Extreme hp) {
    return extremeOf(monstersWithHp(), hp, &Monster::GetHp);
}

// The same n can give another hero once one has fallen, since it counts through the living and not
// through the slots.
Hero* PveBattle::_getRandHero(uint32_t n) const {
    return nthOf(livingHeroes(), n);
}

Monster* PveBattle::GetRandMonster(uint32_t n) {
    return nthOf(monstersWithHp(), n);
}
