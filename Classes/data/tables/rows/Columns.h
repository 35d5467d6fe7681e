/*
 * Maps the cells of the static tables onto the members of their row structs: a named entry pairs a
 * column with a function that takes the row and the cell's text and fills the row. An entry's
 * place in its array is the column's place in the file, so an unnamed {} entry holds the place of
 * a column that fills nothing, and removing it would move the later functions onto the wrong
 * cells. Plain cells use the templates that CellReaders.h brings in; a cell with a syntax of its
 * own gets a small function ahead of its array. Some of these functions append, or test a member
 * filled by an earlier column, so they count on a fresh row and on column order.
 */
#pragma once

#include "data/tables/rows/CellReaders.h"

/// The columns of every table, in file order. The names are those that head the sample content's sources.
namespace cells {

// Texts

inline constexpr Column<T_MapresumeInfo> _load_MapresumeInfo[]{
    {"id", field<&T_MapresumeInfo::id>},
    {"text", field<&T_MapresumeInfo::text>},
};

// These two tables share the id and text layout, so they are references to one array and not
// copies. A column added there changes how all three tables are read; a table that comes to differ
// needs an array of its own.
inline constexpr auto& _load_RandLastName = _load_MapresumeInfo;
inline constexpr auto& _load_RandName = _load_MapresumeInfo;

// Heroes

inline constexpr Column<T_HeroInfo> _load_HeroInfo[]{
    {"id", field<&T_HeroInfo::ID>},
    {"name", field<&T_HeroInfo::name>},
    {"star", field<&T_HeroInfo::Star>},
    {"race", field<&T_HeroInfo::Race>},
    {"attackType", field<&T_HeroInfo::AtkType>},
    {"element", field<&T_HeroInfo::Attribute>},
    {"passiveType", field<&T_HeroInfo::PassiveType>},
    {"offeredExp", field<&T_HeroInfo::offeredExp>},
    {"hp", field<&T_HeroInfo::Hp>},
    {"attack", field<&T_HeroInfo::Attack>},
    {"speed", field<&T_HeroInfo::Speed>},
    {"uniqueSkill", field<&T_HeroInfo::ActiveSklID>},
    {"friendSkill", field<&T_HeroInfo::PassiveSklID>},
    {"skillAttack", field<&T_HeroInfo::PassiveSklAtk>},
    {"skillAttackPerLevel", field<&T_HeroInfo::skillAttackPerLevel>},
    {"specialSkill", field<&T_HeroInfo::SklIDSpe>},
    {"sellPrice", field<&T_HeroInfo::sellPrice>},
    {"hpPerLevel", field<&T_HeroInfo::hpPerLevel>},
    {"attackPerLevel", field<&T_HeroInfo::attackPerLevel>},
    {"speedPerLevel", field<&T_HeroInfo::speedPerLevel>},
    {"evolvesInto", field<&T_HeroInfo::evolvesInto>},
    {"evolutionMaterials", fixedList<&T_HeroInfo::evolutionMaterials>},
    {"evolutionGold", field<&T_HeroInfo::evolutionGold>},
    {"refineGodJade", field<&T_HeroInfo::refineGodJade>},
    {},
    {"advanceBaseHp", field<&T_HeroInfo::advanceBaseHp>},
    {"advanceBaseAttack", field<&T_HeroInfo::advanceBaseAttack>},
    {"advanceBaseSpeed", field<&T_HeroInfo::advanceBaseSpeed>},
    {},
    {},
    {},
    {"fetterId", field<&T_HeroInfo::fetterId>},
    {"talents", idList<&T_HeroInfo::talentIds>},
    {"starStyle", field<&T_HeroInfo::starStyle>},
    {"advanceBaseSkillAttack", field<&T_HeroInfo::advanceBaseSkillAttack>},
    {"levelCap", field<&T_HeroInfo::levelCap>},
    {"atlasId", field<&T_HeroInfo::atlasId>},
    {"sources", list<&T_HeroInfo::sources>},
};

// A fill function gets the row and the cell but not the column it stands in, so the star has to be
// a template argument, with one instance for each star column.
template <int Star>
void expOfStar(T_HeroExpInfo& row, std::string_view cell) {
    // Stars count from 1 and the array from 0: star 1 fills expByStar[0] and star 6 fills
    // expByStar[5]. A Star of 0 would write ahead of the array.
    read(cell, row.expByStar[Star - 1]);
}

// The template argument picks the slot, not the column's name, so the two have to be kept in step
// by hand.
inline constexpr Column<T_HeroExpInfo> _load_HeroExpInfo[]{
    {"level", field<&T_HeroExpInfo::level>},
    {"star1", expOfStar<1>},
    {"star2", expOfStar<2>},
    {"star3", expOfStar<3>},
    {"star4", expOfStar<4>},
    {"star5", expOfStar<5>},
    {"star6", expOfStar<6>},
};

// Each group between '#' becomes one entry of materialsByElement, in cell order. An empty group
// between two '#' still takes its entry, so the groups after it keep their index.
inline void advanceMaterials(T_HeroAdvanceInfo& row, std::string_view cell) {
    // splitAt gives one empty piece for an empty text, so without this test a step that needs no
    // materials would get one entry instead of an empty list. A lone "0" is the other way to write
    // that.
    if (cell.empty() || cell == "0") return;
    for (const std::string_view group : splitAt(cell, '#')) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // entries.
        auto& materials = row.materialsByElement.emplace_back(readList<ItemCount>(group));
        // The low 8 bits of the id stay: 300 is 0x12c and becomes 0x2c, which is 44. The count is
        // left as read.
        for (ItemCount& material : materials) material.itemId &= 0xff;  // the format gives it 8 bits
    }
}

// Bonuses and costs are flat lists parted by ';'. The materials cell nests lists, items within
// groups, and so needs its own function.
inline constexpr Column<T_HeroAdvanceInfo> _load_HeroAdvanceInfo[]{
    {"key", field<&T_HeroAdvanceInfo::key>},
    {},
    {"bonuses", list<&T_HeroAdvanceInfo::bonuses, ';'>},
    {"costs", list<&T_HeroAdvanceInfo::costs, ';'>},
    {"materials", advanceMaterials},
    {"needsDuplicate", field<&T_HeroAdvanceInfo::needsDuplicate>},
};

/// "partner:partner,kind:value,name"
inline void fetter(T_Fetters_Info& row, std::string_view cell) {
    // Returning before emplace_back keeps blank columns out of the list; otherwise the one empty
    // piece from splitAt would add a fetter.
    if (cell.empty()) return;
    const auto pieces = splitAt(cell, ',');
    T_Fetters& added = row.fetters.emplace_back();
    // splitAt returns at least one piece, so pieces[0] exists even without a comma, while the
    // later pieces are tested before use. Partners are parted by ':' because ',' already parts the
    // cell.
    added.partners = readList<uint16_t>(pieces[0], ':');
    if (pieces.size() > 1) readParts(pieces[1], added.bonusKind, added.bonusValue);
    // The name is the last piece, not the third: in a cell of four pieces the third is passed
    // over.
    if (pieces.size() > 2) added.name = pieces.back();
}

// All five columns append to one list through the same function. With only fetter1 and fetter3
// filled, fetter3 lands at index 1, so an index in row.fetters does not tell the column.
inline constexpr Column<T_Fetters_Info> _load_FettersInfo[]{
    {"id", field<&T_Fetters_Info::id>},
    {"fetter1", fetter},
    {"fetter2", fetter},
    {"fetter3", fetter},
    {"fetter4", fetter},
    {"fetter5", fetter},
};

inline void fusionPieces(T_FusionInfo& row, std::string_view cell) {
    row.pieces = readList<ItemCount>(cell);
    // Here the count is cut and the id kept, the reverse of advanceMaterials: a count of 300
    // becomes 44, and 256 becomes 0.
    for (ItemCount& piece : row.pieces) piece.count &= 0xff;  // the format gives it 8 bits
}

// The pieces of the product cell go to the members in the order given here: kind, id, count. The
// shop's goods have the count before the id, so the two lists are not interchangeable.
inline constexpr Column<T_FusionInfo> _load_FusionInfo[]{
    {"id", field<&T_FusionInfo::id>},
    {"product", parts<&T_FusionInfo::productKind, &T_FusionInfo::productId, &T_FusionInfo::productCount>},
    {"pieces", fusionPieces},
};

// Battle

inline void skillInterval(T_SkillInfo& row, std::string_view hundredths) {
    // The member holds raw hundredths of a second only until the next line scales them.
    read(hundredths, row.intervalMs);
    // A hundredth of a second is 10 ms, so 50 becomes 500. The product is an int and the cast
    // keeps 16 bits: 6553 gives 65530, the last that fits, while 6554 gives 65540 and wraps to 4.
    row.intervalMs = static_cast<uint16_t>(row.intervalMs * 10);
}

// Has to run after the kind column, whose value it tests and may replace. Run earlier, it would
// test the kind's initial value, and the kind column would then overwrite whatever it had set.
inline void skillEffect(T_SkillInfo& row, std::string_view cell) {
    read(cell, row.effect);
    if (row.kind == SkillKind::Explosion && row.effect == SkillEffect::MultipleHit) {
        // Kind 1 with effect 3 becomes kind 10, while row.effect stays MultipleHit. Code that
        // tests for Explosion alone therefore does not match a chain explosion.
        row.kind = SkillKind::ChainExplosion;
    }
}

// Kind comes ahead of effect, as skillEffect needs. The unnamed entries hold the 3rd and 21st
// places, which makes readyRounds the 4th column and prop the 22nd.
inline constexpr Column<T_SkillInfo> _load_SkillInfo[]{
    {"id", field<&T_SkillInfo::id>},
    {"name", field<&T_SkillInfo::name>},
    {},
    {"readyRounds", field<&T_SkillInfo::readyRounds>},
    {"description", field<&T_SkillInfo::description>},
    {"kind", field<&T_SkillInfo::kind>},
    {"range", field<&T_SkillInfo::range>},
    {"repetitions", field<&T_SkillInfo::repetitions>},
    {"effectStyle", field<&T_SkillInfo::effectStyle>},
    {"element", field<&T_SkillInfo::element>},
    {"speed", field<&T_SkillInfo::speed>},
    {"interval", skillInterval},
    {"count", field<&T_SkillInfo::count>},
    {"effect", skillEffect},
    {"scope", field<&T_SkillInfo::scope>},
    {"rounds", field<&T_SkillInfo::rounds>},
    {"onTouch", field<&T_SkillInfo::onTouch>},
    {"onTouchRounds", field<&T_SkillInfo::onTouchRounds>},
    {"value", field<&T_SkillInfo::value>},
    {"value2", field<&T_SkillInfo::value2>},
    {},
    {"prop", field<&T_SkillInfo::propId>},
};

inline constexpr Column<T_TalentInfo> _load_TalentInfo[]{
    {"id", field<&T_TalentInfo::id>},
    {"name", field<&T_TalentInfo::name>},
    {"description", field<&T_TalentInfo::description>},
    {"trigger", field<&T_TalentInfo::trigger>},
    {"triggerRound", field<&T_TalentInfo::triggerRound>},
    {"effect", field<&T_TalentInfo::effect>},
    {"target", field<&T_TalentInfo::target>},
    {"rounds", field<&T_TalentInfo::rounds>},
    {"value", field<&T_TalentInfo::value>},
    {"value2", field<&T_TalentInfo::value2>},
};

/// Both ',' and '#' part the items.
inline void monsterItemDrops(T_MonsterInfo& row, std::string_view cell) {
    // The cell is a read-only view, so the separators are changed in a copy.
    std::string items(cell);
    std::replace(items.begin(), items.end(), '#', ',');
    // The reader gets a view of the local copy, which lives until this function returns; "a#b,c"
    // reaches it as "a,b,c".
    optionalList<&T_MonsterInfo::itemDrops>(row, items);
}

inline void monsterScale(T_MonsterInfo& row, std::string_view percent) {
    read(percent, row.scale);
    // The file has a percent and the row a factor: 100 becomes 1. T_PropInfo differs, as its
    // scalePercent stays undivided.
    row.scale /= 100;
}

// Only itemDrops has its '#' turned into ',' first; the currency, hero and prop drops go to
// optionalList as they stand in the file.
inline constexpr Column<T_MonsterInfo> _load_MonsterInfo[]{
    {"id", field<&T_MonsterInfo::id>},
    {"figure", field<&T_MonsterInfo::figureId>},
    {"quality", field<&T_MonsterInfo::quality>},
    {"race", field<&T_MonsterInfo::race>},
    {"element", field<&T_MonsterInfo::element>},
    {"hp", field<&T_MonsterInfo::hp>},
    {"skills", list<&T_MonsterInfo::skills>},
    {"currencyDrops", optionalList<&T_MonsterInfo::currencyDrops>},
    {"itemDrops", monsterItemDrops},
    {"heroDrops", optionalList<&T_MonsterInfo::heroDrops>},
    {"radius", field<&T_MonsterInfo::radius>},
    {"scale", monsterScale},
    {"footOffset", field<&T_MonsterInfo::footOffset>},
    {},
    {"dropProps", optionalList<&T_MonsterInfo::dropProps>},
    {"talents", idList<&T_MonsterInfo::talentIds>},
    {"secondDropProps", optionalList<&T_MonsterInfo::secondDropProps>},
    {"appearanceTalk", field<&T_MonsterInfo::appearanceTalk>},
    {"idleTalks", idList<&T_MonsterInfo::idleTalks>},
};

// The five unnamed entries in a row hold the 17th to 21st places, so that dropProps is the 22nd
// column. Dropping one of them would shift all that follow.
inline constexpr Column<T_PropInfo> _load_PropInfo[]{
    {"id", field<&T_PropInfo::id>},
    {"variant", field<&T_PropInfo::variant>},
    {"scale", field<&T_PropInfo::scalePercent>},
    {"kind", field<&T_PropInfo::kind>},
    {"paramA", field<&T_PropInfo::paramA>},
    {"paramR", field<&T_PropInfo::paramR>},
    {"value1", field<&T_PropInfo::value1>},
    {"value2", field<&T_PropInfo::value2>},
    {"radius", field<&T_PropInfo::radius>},
    {"firstRound", field<&T_PropInfo::firstRound>},
    {"spawnValue", field<&T_PropInfo::spawnValue>},
    {"existRounds", field<&T_PropInfo::existRounds>},
    {"hp", field<&T_PropInfo::hp>},
    {"onePointPerHit", field<&T_PropInfo::onePointPerHit>},
    {"rebound", field<&T_PropInfo::rebound>},
    {"consumed", field<&T_PropInfo::consumed>},
    {},
    {},
    {},
    {},
    {},
    {"dropProps", optionalList<&T_PropInfo::dropProps>},
    {"halfWidth", field<&T_PropInfo::halfWidth>},
    {"halfHeight", field<&T_PropInfo::halfHeight>},
    {"propType", field<&T_PropInfo::propType>},
    {},
    {"resource", field<&T_PropInfo::resource>},
    {"pictures", optionalList<&T_PropInfo::pictures>},
    {"frameCount", field<&T_PropInfo::frameCount>},
    {"frameDelay", field<&T_PropInfo::frameDelay>},
    {"hasExtraSprite", field<&T_PropInfo::hasExtraSprite>},
    {"extraPictures", optionalList<&T_PropInfo::extraPictures>},
    {"rotation", field<&T_PropInfo::rotation>},
    {"hitSound", field<&T_PropInfo::hitSound>},
    {"talk", field<&T_PropInfo::talk>},
};

inline void weakPosition(T_WeakInfo& row, std::string_view cell) {
    // Only the exact text "0" is passed over. An empty cell differs from "0" and still appends an
    // entry.
    if (cell != "0") read(cell, row.positions.emplace_back());
}

// The position column is marked as repeating, which fits a function that appends: a row can hold
// any number of positions. Designated initializers must follow the order in which Column declares
// its members.
inline constexpr Column<T_WeakInfo> _load_WeakShowInfo[]{
    {"id", field<&T_WeakInfo::id>},
    {.name = "position", .fill = weakPosition, .repeats = true},
};

// Adventure

inline constexpr Column<T_WorldInfo> _load_WorldInfo[]{
    {"id", field<&T_WorldInfo::id>},
    {"name", field<&T_WorldInfo::name>},
    {},
    {"kind", field<&T_WorldInfo::kind>},
    {"subType", field<&T_WorldInfo::subType>},
    {"dungeons", list<&T_WorldInfo::dungeonIds, ':'>},
    {},
    {"x", field<&T_WorldInfo::mapX>},
    {"y", field<&T_WorldInfo::mapY>},
};

// Monsters and props pass kMaxPerWave, 8, to their reader, and tiles pass no such limit. The
// openedBy cell is stored alike for every kind, since kind is a later column; code that uses the
// row picks the meaning, through towerFloor() for a tower.
inline constexpr Column<T_DungeonInfo> _load_DungeonInfo[]{
    {"id", field<&T_DungeonInfo::id>},
    {"name", field<&T_DungeonInfo::name>},
    {"world", field<&T_DungeonInfo::worldId>},
    {"openedBy", field<&T_DungeonInfo::openedBy>},
    {"stamina", field<&T_DungeonInfo::staminaCost>},
    {},
    {"monsters", waves<&T_DungeonInfo::monsters, T_DungeonInfo::kMaxPerWave>},
    {"experience", field<&T_DungeonInfo::experience>},
    {"gold", field<&T_DungeonInfo::gold>},
    {"dailyAttempts", field<&T_DungeonInfo::dailyAttempts>},
    {"starConditions", fixedList<&T_DungeonInfo::starConditions>},
    {"background", field<&T_DungeonInfo::background>},
    {"tiles", waves<&T_DungeonInfo::tiles>},
    {"props", waves<&T_DungeonInfo::props, T_DungeonInfo::kMaxPerWave>},
    {"kind", field<&T_DungeonInfo::kind>},
    {},
    {"attemptPrice", field<&T_DungeonInfo::attemptPrice>},
    {"dailyPurchases", field<&T_DungeonInfo::dailyPurchases>},
    {},
    {"recommendedPower", field<&T_DungeonInfo::recommendedPower>},
    {"bossFigure", field<&T_DungeonInfo::bossFigureId>},
    {"storySummary", field<&T_DungeonInfo::storySummary>},
    {"plots", list<&T_DungeonInfo::plotIds, ':'>},
    {"towerRewardAmount", field<&T_DungeonInfo::towerRewardAmount>},
    {"sweepItem", field<&T_DungeonInfo::sweepItemId>},
    {},
    {"requiredLevel", field<&T_DungeonInfo::requiredLevel>},
    {"element", field<&T_DungeonInfo::element>},
};

inline constexpr Column<T_DungeonReward_Info> _load_DungeonRewardInfo[]{
    {"world", field<&T_DungeonReward_Info::worldId>},
    {"chests", list<&T_DungeonReward_Info::chests>},
};

inline constexpr Column<T_TowerRewardInfos> _load_TowerRewardInfo[]{
    {"floor", field<&T_TowerRewardInfos::floor>},
    {"rewards", list<&T_TowerRewardInfos::rewards>},
};

inline constexpr Column<T_AccumulativeHarmRank> _load_AccumulativeHarmRank[]{
    {"threshold", field<&T_AccumulativeHarmRank::threshold>},
    {"rewards", list<&T_AccumulativeHarmRank::rewards>},
};

/// "first:last"; of further sub-values the last one counts.
inline void rankRange(T_HarmAwardRank& row, std::string_view cell) {
    const auto ranks = splitAt(cell, ':');
    // An empty cell still gives one piece, so front() is valid. "4:10" fills firstRank with 4 and
    // lastRank with 10.
    read(ranks.front(), row.firstRank);
    // Without a ':' front() and back() are the same piece. The test then leaves lastRank at its
    // initial 0 and does not copy firstRank, so "4" reads as 4 and 0.
    if (ranks.size() > 1) read(ranks.back(), row.lastRank);
}

inline constexpr Column<T_HarmAwardRank> _load_HarmAwardAddRank[]{
    {"ranks", rankRange},
    {"rewards", list<&T_HarmAwardRank::rewards>},
};

// Both rank tables are read through one array, so a change to its columns applies to both.
inline constexpr auto& _load_HarmAwardMaxRank = _load_HarmAwardAddRank;

// Economy

inline constexpr Column<T_ItemInfo> _load_ItemInfo[]{
    {"id", field<&T_ItemInfo::id>},
    {"name", field<&T_ItemInfo::name>},
    {},
    {},
    {"kind", field<&T_ItemInfo::kind>},
    {},
    {"quality", field<&T_ItemInfo::quality>},
    {"description", field<&T_ItemInfo::description>},
    {"usable", field<&T_ItemInfo::usable>},
};

// In the goods cell the count stands before the id: the pieces 5, 10 and 301 mean ten of item 301,
// as 5 is ShopGoods::Item.
inline constexpr Column<T_ShopInfo> _load_ShopInfo[]{
    {"id", field<&T_ShopInfo::id>},
    {"price", parts<&T_ShopInfo::currency, &T_ShopInfo::price>},
    {"goods", parts<&T_ShopInfo::goods, &T_ShopInfo::count, &T_ShopInfo::goodsId>},
    {"dailyLimit", field<&T_ShopInfo::dailyLimit>},
};

// The reward follows the same order as the shop's goods: type, count, id.
inline constexpr Column<T_PlayerInfo> _load_PlayerInfo[]{
    {"level", field<&T_PlayerInfo::level>},
    {"totalExp", field<&T_PlayerInfo::totalExp>},
    {"staminaCap", field<&T_PlayerInfo::staminaCap>},
    {"heroSlots", field<&T_PlayerInfo::heroSlots>},
    {},
    {"friendCap", field<&T_PlayerInfo::friendCap>},
    {},
    {"reward", parts<&T_PlayerInfo::rewardType, &T_PlayerInfo::rewardCount, &T_PlayerInfo::rewardId>},
};

inline void vipThreshold(T_VipInfo& row, std::string_view cell) {
    // Text after the number is ignored, and a cell without a leading number gives 0. The cast
    // keeps the low 32 bits of the 64-bit result.
    row.threshold = static_cast<int32_t>(leadingNumber(cell));
}

inline void vipRevives(T_VipInfo& row, std::string_view cell) {
    read(cell, row.creditRevives);
    // One cell sets both limits, so the file cannot give revives by gold and by credit different
    // numbers.
    row.goldRevives = row.creditRevives;
}

// The revives column fills two members, so the columns and the members of T_VipInfo do not match
// one to one. Place a new column by its position in the file, not by the struct.
inline constexpr Column<T_VipInfo> _load_VipInfo[]{
    {"level", field<&T_VipInfo::level>},
    {"threshold", vipThreshold},
    {"staminaCapBonus", field<&T_VipInfo::staminaCapBonus>},
    {"staminaPurchases", field<&T_VipInfo::staminaPurchases>},
    {"reserved7", field<&T_VipInfo::reserved7>},
    {"taskRefreshes", field<&T_VipInfo::taskRefreshes>},
    {"canFinishTaskAtOnce", field<&T_VipInfo::canFinishTaskAtOnce>},
    {"listedPrivilege10", field<&T_VipInfo::listedPrivilege10>},
    {"moneyTreeUses", field<&T_VipInfo::moneyTreeUses>},
    {"elitePurchases", field<&T_VipInfo::elitePurchases>},
    {"extraActivePurchases", field<&T_VipInfo::extraActivePurchases>},
    {"mysteryShopRefreshes", field<&T_VipInfo::mysteryShopRefreshes>},
    {"listedPrivilege15", field<&T_VipInfo::listedPrivilege15>},
    {"revives", vipRevives},
    {"listedPrivilege18", field<&T_VipInfo::listedPrivilege18>},
    {"towerResets", field<&T_VipInfo::towerResets>},
    {"hasDoubleSpeed", field<&T_VipInfo::hasDoubleSpeed>},
    {"listedPrivilege21", field<&T_VipInfo::listedPrivilege21>},
    {"listedPrivilege22", field<&T_VipInfo::listedPrivilege22>},
    {"reserved23", field<&T_VipInfo::reserved23>},
    {"reserved24", field<&T_VipInfo::reserved24>},
    {"listedPrivilege25", field<&T_VipInfo::listedPrivilege25>},
};

inline constexpr Column<T_VipDBRewardInfo> _load_VipReward[]{
    {"level", field<&T_VipDBRewardInfo::level>},
    {"rewards", list<&T_VipDBRewardInfo::rewards>},
};

// Goals

/// Of several conditions the last one counts.
inline void taskCondition(T_TaskInfo& row, std::string_view cell) {
    // An empty cell still makes one pass, with the one empty piece that splitAt returns.
    for (const std::string_view item : splitAt(cell, ',')) {
        // Each pass writes to the same three members, so nothing is collected.
        readParts(item, row.condition, row.conditionParam, row.target);
    }
}

inline constexpr Column<T_TaskInfo> _load_TaskInfo[]{
    {"id", field<&T_TaskInfo::id>},
    {"name", field<&T_TaskInfo::name>},
    {"description", field<&T_TaskInfo::description>},
    {"kind", field<&T_TaskInfo::kind>},
    {"predecessor", field<&T_TaskInfo::predecessorId>},
    {},
    {"condition", taskCondition},
    {"rewards", list<&T_TaskInfo::rewards>},
};

// Unlike a task's, this condition cell is not split at ',' first: it is read as a single group of
// kind, parameter and target.
inline constexpr Column<T_AchievementInfo> _load_AchievementInfo[]{
    {"id", field<&T_AchievementInfo::id>},
    {"name", field<&T_AchievementInfo::name>},
    {"description", field<&T_AchievementInfo::description>},
    {"reward", field<&T_AchievementInfo::reward>},
    {"mark", field<&T_AchievementInfo::mark>},
    {"subMark", field<&T_AchievementInfo::subMark>},
    {"condition",
     parts<&T_AchievementInfo::condition, &T_AchievementInfo::conditionParam, &T_AchievementInfo::target>},
};

inline constexpr Column<T_DailyReward> _load_DailyInfo[]{
    {"day", field<&T_DailyReward::day>},
    {"rewards", list<&T_DailyReward::rewards>},
};

// Scripts

/// "kind:placement:x:y:a:b", where the kind says what a and b are.
inline void guideStep(T_GuidePage& row, std::string_view cell) {
    // Both start at 0 so that the copies below have a defined value whatever the cell holds. They
    // are int32_t because one pair has to serve for sizes and for coordinates.
    int32_t a = 0;
    int32_t b = 0;
    readParts(cell, row.stepKind, row.placementMode, row.x, row.y, a, b);
    // The kind is known only once the whole cell is read, which is why a and b are sorted out
    // afterwards. "1:0:100:200:80:60" is a tap with an area 80 wide and 60 high; for other kinds
    // than Tap and Drag both numbers are dropped.
    if (row.stepKind == GuideStepKind::Tap) {
        row.tapWidth = static_cast<uint16_t>(a);
        row.tapHeight = static_cast<uint16_t>(b);
    } else if (row.stepKind == GuideStepKind::Drag) {
        // For a drag the pair is a point and not a size: "2:0:100:200:300:400" leads from 100, 200
        // to 300, 400.
        row.dragToX = static_cast<float>(a);
        row.dragToY = static_cast<float>(b);
    }
}

inline constexpr Column<T_GuidePage> _load_GuideInfo[]{
    {"guide", field<&T_GuidePage::guideId>},
    {"triggerLevel", field<&T_GuidePage::triggerLevel>},
    {"dialogTexts", idList<&T_GuidePage::dialogTexts>},
    {"step", guideStep},
    {"arrowDirection", field<&T_GuidePage::arrowDirection>},
};

inline constexpr Column<T_PlotPageInfo> _load_PlotInfo[]{
    {"plot", field<&T_PlotPageInfo::plotId>},
    {"triggerKind", field<&T_PlotPageInfo::triggerKind>},
    {"firstMatch", field<&T_PlotPageInfo::firstMatch>},
    {"secondMatch", field<&T_PlotPageInfo::secondMatch>},
    {"speakerPicture", field<&T_PlotPageInfo::speakerPicture>},
    {"speakerName", field<&T_PlotPageInfo::speakerName>},
    {"text", field<&T_PlotPageInfo::text>},
    {"sound", field<&T_PlotPageInfo::sound>},
};

inline constexpr Column<T_ExplainInfo> _load_Explain[]{
    {"id", field<&T_ExplainInfo::id>},
    {"lines", lines<&T_ExplainInfo::lines>},
};

// The question is kept whole, while the answers cell is broken up by the same reader as the lines
// of T_ExplainInfo.
inline constexpr Column<T_PlayerQuestionInfo> _load_PlayerQuestion[]{
    {"id", field<&T_PlayerQuestionInfo::id>},
    {"question", field<&T_PlayerQuestionInfo::question>},
    {"answers", lines<&T_PlayerQuestionInfo::answers>},
    {"multipleChoice", field<&T_PlayerQuestionInfo::multipleChoice>},
};

}  // namespace cells
