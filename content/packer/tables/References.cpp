/*
 * Takes table rows apart and reports the ids in them that have no matching row or text.
 * brokenReferences builds a ReferenceCheck for a single run, which goes through the tables one
 * after another. For each row it sets m_row to a label and then calls check, whose overload is
 * picked by the argument's type. The overloads break rows into lists, lists into entries and
 * entries into ids, until require gets an id with the outcome of its lookup. The label must be set
 * before a row is checked, since require puts it at the head of the message.
 */
#include "content/packer/tables/References.h"

#include <algorithm>
#include <array>

#include "data/tables/rows/Format.h"
#include "data/tables/rows/StaticTables.h"

namespace {

/// Walks the rows and looks up everything they name. An id of 0 names nothing.
class ReferenceCheck {
public:
    explicit ReferenceCheck(const StaticTables& tables) : m_tables(tables) {}

    // The messages come out in the order of these calls, and within one table in the table's own
    // order. m_problems only grows, so a second run on the same object would return the first
    // run's messages again.
    std::vector<std::string> run() {
        checkAll("hero", m_tables.heroes());
        checkAll("advance key", m_tables.advanceSteps());
        checkAll("fetter group", m_tables.fetterGroups());
        checkAll("fusion", m_tables.fusions());
        checkAll("skill", m_tables.skills());
        checkAll("talent", m_tables.talents());
        checkAll("monster", m_tables.monsters());
        checkAll("prop", m_tables.props());
        checkAll("world", m_tables.worlds());
        checkAll("dungeon", m_tables.dungeons());
        checkAll("star chests", m_tables.starChests());
        checkAll("tower reward", m_tables.towerRewards());
        checkAll("item", m_tables.items());
        checkAll("shop offer", m_tables.shopOffers());
        checkAll("player level", m_tables.playerLevels());
        checkAll("VIP reward", m_tables.GetVipRewardInfo());
        checkAll("task", m_tables.threadTasks());
        checkAll("task", m_tables.dailyTasks());
        checkAll("task", m_tables.otherTasks());
        checkAll("achievement", m_tables.achievements());
        checkAll("guide", m_tables.guides());
        // These awards are checked as whole lists without a key, so one label serves all three and
        // a message does not tell which list or entry it came from.
        m_row = "a world-boss award";
        check(m_tables.bossDamageAwards());
        check(m_tables.bossLastFightRankAwards());
        check(m_tables.bossTotalRankAwards());
        return m_problems;
    }

private:
    // Row is deduced from the table, so check(row) picks its overload at compile time. A new kind
    // of row needs a check overload of its own unless it is a list or has a rewards member.
    template <class Row>
    void checkAll(std::string_view what, const StaticTables::Table<Row>& table) {
        for (const auto& [key, row] : table) {
            // Replaced for every row, so a message found deep inside nested entries still names
            // the outer row, for example "hero 12".
            m_row = formatString("%s %d", what, key);
            check(row);
        }
    }

    // Callers do the lookup first and pass its outcome, so a lookup also runs for id 0, but its
    // result is then ignored. With the row "hero 12" and a lookup of skill 7 that finds nothing,
    // the message is "hero 12 points at missing skill 7".
    void require(bool exists, std::string_view what, int id) {
        if (id != 0 && !exists)
            m_problems.push_back(formatString("%s points at missing %s %d", m_row, what, id));
    }

    void hero(uint16_t id) { require(m_tables.getHeroInfo(id), "hero", id); }
    void item(uint16_t id) { require(m_tables.getItemInfo(id), "item", id); }
    void skill(uint16_t id) { require(m_tables.getSkillInfo(id), "skill", id); }
    void prop(uint16_t id) { require(m_tables.getPropInfo(id), "prop", id); }
    void world(uint16_t id) { require(m_tables.getWorldInfo(id), "world", id); }
    void dungeon(uint16_t id) { require(m_tables.getDungeonInfo(id), "dungeon", id); }

    void talents(const std::vector<uint16_t>& ids) {
        for (const uint16_t id : ids) require(m_tables.getTalentInfo(id), "talent", id);
    }

    /// Rewards, shop goods, task rewards and recipes each have their own codes for a hero and an item.
    template <class Type>
    void heroOrItem(Type type, uint16_t id) {
        // The two tests stand apart from each other, and a type that is neither Hero nor Item
        // passes without a lookup. The enum is a template parameter because the callers' enums
        // differ, though each must have both of these names.
        if (type == Type::Hero) hero(id);
        if (type == Type::Item) item(id);
    }

    /// Any list, or a row that is only a list of rewards.
    template <class Value>
    void check(const Value& value) {
        // The test is made at compile time, so only the branch that fits Value is compiled. A row
        // with a rewards member has just that member checked. Anything else must be iterable, and
        // its entries go back to overload resolution, which is how a list of lists is unwound. An
        // exact non-template overload below wins over this template, so a row type listed there
        // does not end up here.
        if constexpr (requires { value.rewards; }) {
            check(value.rewards);
        } else {
            for (const auto& entry : value) check(entry);
        }
    }

    // The fold over the comma operator checks the values from left to right, so messages follow
    // the order of the arguments, whatever mix of types they have.
    template <class... Values>
    void checkEach(const Values&... values) {
        (check(values), ...);
    }

    // A text is looked up by its numeric code, and as with the ids a code of 0 counts as no text.
    void check(TextId id) { require(m_tables.texts().contains(codeOf(id)), "text", codeOf(id)); }
    void check(const T_Reward& reward) { heroOrItem(reward.type, reward.id); }
    void check(const TaskReward& reward) { heroOrItem(reward.type, reward.id); }
    void check(const ItemCount& entry) { item(entry.itemId); }
    void check(const T_ItemDrop& drop) { item(drop.itemId); }
    void check(const HeroDrop& drop) { hero(drop.heroId); }
    void check(const T_DropPropInfo& entry) { prop(entry.propId); }
    void check(const T_MonsterSkillInfo& entry) { skill(entry.skillId); }
    void check(const MonsterPlacement& entry) {
        require(m_tables.getMonsterInfo(entry.monsterId), "monster", entry.monsterId);
    }

    void check(const T_HeroInfo& row) {
        checkEach(row.name, row.evolutionMaterials);
        // The three skill slots are treated alike, so a message gives the missing skill's id but
        // not the slot that named it.
        for (const uint16_t id : {row.ActiveSklID, row.PassiveSklID, row.SklIDSpe}) skill(id);
        hero(row.evolvesInto);
        hero(row.fetterId);  // screens look a series up as a base id
        talents(row.talentIds);
        // A source may name a world, a dungeon, both or neither, since an id left at 0 is skipped.
        for (const T_HeroProducer& source : row.sources) {
            world(source.worldId);
            dungeon(source.dungeonId);
        }
    }

    void check(const T_Fetters_Info& row) {
        // The row's own id must be a hero too, besides the partners that each fetter lists.
        hero(row.id);
        for (const T_Fetters& fetter : row.fetters) {
            check(fetter.nameId());
            for (const uint16_t partner : fetter.partners) hero(partner);
        }
    }

    void check(const T_FusionInfo& row) {
        // The id of a fusion row is itself an item id. The check of T_ItemInfo looks the other
        // way, from a fragment item to the fusion row of the same id, so the two tables must be
        // changed together.
        item(row.id);
        heroOrItem(row.productKind, row.productId);
        check(row.pieces);
    }

    void check(const T_SkillInfo& row) {
        checkEach(row.name, row.description);
        prop(row.propId);
    }

    void check(const T_MonsterInfo& row) {
        checkEach(row.skills, row.itemDrops, row.heroDrops, row.dropProps, row.secondDropProps,
                  row.appearanceTalk, row.idleTalks);
        talents(row.talentIds);
    }

    void check(const T_WorldInfo& row) {
        check(row.name);
        for (const uint16_t id : row.dungeonIds) dungeon(id);
    }

    void check(const T_DungeonInfo& row) {
        checkEach(row.name, row.storySummary, row.monsters, row.props);
        world(row.worldId);
        item(row.sweepItemId);
        // In a tower dungeon openedBy is not looked up as a dungeon id, so a value there brings no
        // message.
        if (row.kind != DungeonKind::Tower) dungeon(row.openedBy);
        for (const uint16_t id : row.plotIds) require(m_tables.getPlotInfo(id), "plot", id);
    }

    void check(const T_DungeonReward_Info& row) {
        world(row.worldId);
        for (const StarChest& chest : row.chests) heroOrItem(chest.type, chest.id);
    }

    void check(const T_ItemInfo& row) {
        checkEach(row.name, row.description);
        // The hero id is asked for only where the item is a hero's fragment. Both kinds of
        // fragment then need a fusion row under the item's own id; an item of another kind needs
        // none.
        if (row.kind == ItemKind::HeroFragment) hero(row.fragmentHeroId());
        if (row.kind == ItemKind::HeroFragment || row.kind == ItemKind::ItemFragment) {
            require(m_tables.getFusionInfo(row.id), "fusion", row.id);
        }
    }

    void check(const T_TaskInfo& row) {
        checkEach(row.name, row.description, row.rewards);
        // The predecessor is looked up through getTask and not in the list that the row came from,
        // and 0 means that there is none.
        require(m_tables.getTask(row.predecessorId), "task", row.predecessorId);
        // What conditionParam stands for depends on the condition. Under other conditions it is
        // not a dungeon id and must not be looked up as one.
        if (row.condition == TaskCondition::ClearDungeon) dungeon(row.conditionParam);
    }

    void check(const T_HeroAdvanceInfo& row) { check(row.materialsByElement); }
    void check(const T_TalentInfo& row) { checkEach(row.name, row.description); }
    void check(const T_PropInfo& row) { checkEach(row.dropProps, row.talk); }
    void check(const T_ShopInfo& row) { heroOrItem(row.goods, row.goodsId); }
    void check(const T_PlayerInfo& row) { heroOrItem(row.rewardType, row.rewardId); }
    void check(const T_AchievementInfo& row) {
        // The series of cleared dungeons and of stars measure one world, which the condition names.
        constexpr std::array kWorldSeries{3, 5};
        checkEach(row.name, row.description, row.reward);
        // For a mark of 3 or 5 conditionParam is checked as a world id. With another mark, such as
        // 4, the parameter is left alone because it need not be an id.
        if (std::find(kWorldSeries.begin(), kWorldSeries.end(), row.mark) != kWorldSeries.end()) {
            world(static_cast<uint16_t>(row.conditionParam));
        }
    }
    // A guide is a list of pages and each page has a list of texts, so the generic check leads
    // from here to the overload for T_GuidePage and on to the one for TextId.
    void check(const T_Guide& row) { check(row.pages); }
    void check(const T_GuidePage& page) { check(page.dialogTexts); }

    // Held by reference, so the tables must outlive the check.
    const StaticTables& m_tables;
    std::string m_row;
    std::vector<std::string> m_problems;
};

}  // namespace

std::vector<std::string> brokenReferences(const StaticTables& tables) {
    // The temporary lives until the end of this statement, and run returns its messages by value,
    // so nothing refers to it afterwards.
    return ReferenceCheck(tables).run();
}
