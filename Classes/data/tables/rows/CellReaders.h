#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/rows/Cells.h"
#include "data/tables/rows/StaticTables.h"

/// How the text of a cell becomes a field: one read() for each type of field or list item, and the shapes
/// of column that Columns.h declares the tables with. Reading never fails.
namespace cells {

/// A number keeps as many low bits as its field has.
template <class Number>
requires std::is_integral_v<Number>
void read(std::string_view text, Number& number) {
    number = static_cast<Number>(leadingNumber(text));
}

template <class Code>
requires std::is_enum_v<Code>
void read(std::string_view text, Code& code) {
    code = static_cast<Code>(static_cast<std::underlying_type_t<Code>>(leadingNumber(text)));
}

inline void read(std::string_view text, float& whole) {
    whole = static_cast<float>(static_cast<int32_t>(leadingNumber(text)));
}
inline void read(std::string_view text, bool& flag) {
    flag = text != "0";
}
inline void read(std::string_view text, std::string& copy) {
    copy = text;
}

/// Reads "a:b:c" into the fields in turn. A field without a sub-value stays as it is.
template <class... Fields>
void readParts(std::string_view text, Fields&... fields) {
    bool more = true;
    const auto readNext = [&](auto& field) {
        if (!more) return;
        const size_t end = text.find(':');
        read(text.substr(0, end), field);
        more = end != text.npos;
        if (more) text.remove_prefix(end + 1);
    };
    (readNext(fields), ...);
}

inline void read(std::string_view text, ItemCount& v) {
    readParts(text, v.itemId, v.count);
}
inline void read(std::string_view text, AdvanceBonus& v) {
    readParts(text, v.kind, v.rate);
}
inline void read(std::string_view text, AdvanceCost& v) {
    readParts(text, v.currency, v.amount);
}
inline void read(std::string_view text, T_CurrencyDrop& v) {
    readParts(text, v.kind, v.chance, v.amount);
}
inline void read(std::string_view text, T_ItemDrop& v) {
    readParts(text, v.itemId, v.chance, v.amount);
}
inline void read(std::string_view text, HeroDrop& v) {
    readParts(text, v.heroId, v.chance);
}
inline void read(std::string_view text, T_DropPropInfo& v) {
    readParts(text, v.propId, v.x, v.y);
}
inline void read(std::string_view text, T_WeakShowPos& v) {
    readParts(text, v.side, v.place);
}
inline void read(std::string_view text, MonsterPlacement& v) {
    readParts(text, v.monsterId, v.x, v.y, v.level);
}
inline void read(std::string_view text, StarCondition& v) {
    readParts(text, v.kind, v.value);
}
inline void read(std::string_view text, T_MapTile& v) {
    readParts(text, v.id, v.x, v.y, v.value, v.percent);
}
inline void read(std::string_view text, StarChest& v) {
    readParts(text, v.stars, v.type, v.amount, v.id);
}
inline void read(std::string_view text, LoginReward& v) {
    readParts(text, v.type, v.amount);
}

inline void read(std::string_view text, T_MonsterSkillInfo& v) {
    readParts(text, v.skillId, v.attack, v.propX, v.propY);
}

inline void read(std::string_view text, T_HeroProducer& v) {
    uint16_t unread = 0;
    readParts(text, v.sourceKind, unread, v.worldId, v.dungeonId);
}

inline void read(std::string_view text, T_Reward& reward) {
    RewardType type{};
    int32_t amount = 0;
    uint16_t id = 0;
    readParts(text, type, amount, id);
    reward = {type, amount, id};
}

inline void read(std::string_view text, TaskReward& reward) {
    constexpr uint16_t kItemIdFactor = 1000;
    uint16_t value = 0;
    readParts(text, reward.type, value);
    if (reward.type == TaskRewardType::Item) {
        reward.id = value / kItemIdFactor;
        reward.count = value % kItemIdFactor;
    } else if (reward.type == TaskRewardType::Hero) {
        reward.id = value;
        reward.count = 1;
    } else {
        reward.count = value;
    }
}

/// The items of a list. An empty text has none; a separator at the end makes one more.
template <class Item>
std::vector<Item> readList(std::string_view text, char separator = ',') {
    std::vector<Item> items;
    if (text.empty()) return items;
    for (const std::string_view piece : splitAt(text, separator)) read(piece, items.emplace_back());
    return items;
}

/// One column of a table. A default-made one is a column that nothing reads.
template <class Row>
struct Column {
    std::string_view name;
    void (*fill)(Row&, std::string_view cell) = nullptr;
    bool repeats = false;  ///< a last column that also takes every later cell
};

template <class Row, class Field>
Row rowOf(Field Row::*);
template <auto Member>
using RowOf = decltype(rowOf(Member));
template <auto Member>
using ItemOf = typename std::remove_reference_t<decltype(std::declval<RowOf<Member>&>().*Member)>::value_type;

template <auto Member>
void field(RowOf<Member>& row, std::string_view cell) {
    read(cell, row.*Member);
}

/// Several fields from one cell "a:b:c".
template <auto First, auto... Others>
void parts(RowOf<First>& row, std::string_view cell) {
    readParts(cell, row.*First, row.*Others...);
}

template <auto Member, char Separator = ','>
void list(RowOf<Member>& row, std::string_view cell) {
    row.*Member = readList<ItemOf<Member>>(cell, Separator);
}

/// A list whose cell "0" means none.
template <auto Member>
void optionalList(RowOf<Member>& row, std::string_view cell) {
    if (cell != "0") list<Member>(row, cell);
}

/// A list of ids without those that read 0.
template <auto Member>
void idList(RowOf<Member>& row, std::string_view cell) {
    list<Member>(row, cell);
    std::erase(row.*Member, ItemOf<Member>{});
}

/// A list into an array; items beyond its room are dropped.
template <auto Member>
void fixedList(RowOf<Member>& row, std::string_view cell) {
    const auto items = readList<ItemOf<Member>>(cell);
    std::copy_n(items.begin(), std::min(items.size(), (row.*Member).size()), (row.*Member).begin());
}

/// Texts between '#'. Even an empty cell is one text.
template <auto Member>
void lines(RowOf<Member>& row, std::string_view cell) {
    for (const std::string_view line : splitAt(cell, '#')) (row.*Member).emplace_back(line);
}

/// One list for each wave, between '#'; "0" means none. Waves and entries beyond their room are dropped.
template <auto Member, size_t MaxEntries = SIZE_MAX>
void waves(RowOf<Member>& row, std::string_view cell) {
    if (cell == "0") return;
    const auto texts = splitAt(cell, '#');
    for (size_t wave = 0; wave < std::min(texts.size(), (row.*Member).size()); ++wave) {
        auto& entries = (row.*Member)[wave];
        entries = readList<typename ItemOf<Member>::value_type>(texts[wave]);
        if (entries.size() > MaxEntries) entries.resize(MaxEntries);
    }
}

}  // namespace cells
