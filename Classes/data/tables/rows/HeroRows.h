#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/TextId.h"

struct ItemCount {
    uint16_t itemId = 0;
    uint16_t count = 0;
};

/// One place where a hero can be obtained.
struct T_HeroProducer {
    uint16_t sourceKind = 0;
    uint16_t worldId = 0;
    uint16_t dungeonId = 0;
};

/// A kind of hero ("hero.csv"). Speeds are in hundredths.
struct T_HeroInfo {
    uint16_t ID = 0;  ///< the base id
    TextId name{};
    uint8_t Star = 0;  ///< the quality; also the hero's column in the experience table
    uint8_t Race = 0;
    AttackType AtkType{};
    Element Attribute{};
    uint8_t PassiveType = 0;
    int32_t offeredExp = 0;  ///< what it gives when offered for intensifying
    uint16_t Hp = 0;
    uint16_t Attack = 0;
    uint16_t Speed = 0;
    uint16_t ActiveSklID = 0;   ///< the unique skill
    uint16_t PassiveSklID = 0;  ///< the friend skill
    uint16_t PassiveSklAtk = 0;
    uint16_t skillAttackPerLevel = 0;
    uint16_t SklIDSpe = 0;
    int32_t sellPrice = 0;
    uint16_t hpPerLevel = 0;
    uint16_t attackPerLevel = 0;
    uint16_t speedPerLevel = 0;
    uint16_t evolvesInto = 0;  ///< a base id; 0 when it cannot evolve
    std::array<ItemCount, 3> evolutionMaterials{};
    int32_t evolutionGold = 0;
    uint16_t refineGodJade = 0;
    uint16_t advanceBaseHp = 0;
    uint16_t advanceBaseAttack = 0;
    uint16_t advanceBaseSpeed = 0;
    uint16_t advanceBaseSkillAttack = 0;
    uint8_t fetterId = 0;  ///< the series that all forms of one hero share; it numbers their icon
    std::vector<uint16_t> talentIds;
    StarStyle starStyle{};
    uint16_t levelCap = 0;
    uint16_t atlasId = 0;  ///< its number in the hero catalogue
    std::vector<T_HeroProducer> sources;
};

/// The experience from one hero level to the next ("monster_exp.csv").
struct T_HeroExpInfo {
    uint8_t level = 0;
    std::array<int32_t, 6> expByStar{};  ///< for 1 star first
};

struct AdvanceBonus {
    StatKind kind{};
    uint16_t rate = 0;  ///< ten-thousandths of the hero's advance base value
};

struct AdvanceCost {
    AdvanceCurrency currency{};
    int32_t amount = 0;
};

/// One advance step ("hero_advance.csv"). Its place among the rows of its key is its stage.
struct T_HeroAdvanceInfo {
    uint8_t key = 0;  ///< advance stars + 1
    std::vector<AdvanceBonus> bonuses;
    std::vector<AdvanceCost> costs;
    std::vector<std::vector<ItemCount>> materialsByElement;  ///< fire first
    uint8_t needsDuplicate = 0;
};

/// A bonus that holds while all partners stand in the team.
struct T_Fetters {
    std::string name;                ///< a text id in decimal
    std::vector<uint16_t> partners;  ///< fetter ids, the owner's among them
    StatKind bonusKind{};
    uint16_t bonusValue = 0;  ///< percent

    TextId nameId() const;
};

/// The fetters of one hero series ("relation.csv"), five at most.
struct T_Fetters_Info {
    uint16_t id = 0;
    std::vector<T_Fetters> fetters;
};

/// A recipe ("fusion.csv").
struct T_FusionInfo {
    uint16_t id = 0;  ///< the fragment's item id
    FusionProduct productKind{};
    uint16_t productId = 0;
    uint8_t productCount = 0;
    std::vector<ItemCount> pieces;

    /// How many of the fragment itself the recipe takes; 0 when it does not list it.
    uint16_t fragmentsNeeded() const;
};
