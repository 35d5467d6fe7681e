/*
 * Loads the game's tunable numbers from three XML files into the fields and maps of the CGameXML
 * singleton. init() runs three readers, each of which loads its own document, walks the elements
 * and copies plain values out, so nothing points into the XML once a reader has returned. Prices
 * go through Group, which looks elements up by name, while month cards are keyed by type and
 * newcomer gifts by day. The getters give what init() stored; before it they see zeros and empty
 * maps.
 */
#include "framework/config/CGameXML.h"

#include <algorithm>
#include <string>

#include "data/Lookup.h"
#include "data/tables/rows/Cells.h"
#include "engine/services/Log.h"
#include "framework/config/Tinyxml_loader.h"

namespace {

/// The numbers of a comma-separated list. A missing one is 0 and extra ones are ignored.
template <class Number, size_t kCount>
std::array<Number, kCount> numbersOf(std::string_view list) {
    const auto cells = splitAt(list, ',');
    std::array<Number, kCount> numbers{};
    // Stops at the shorter of the two counts: "3,500" read as three numbers fills two and leaves
    // the initial 0 in the third, and a fourth cell would never be looked at.
    for (size_t i = 0; i < std::min(kCount, cells.size()); ++i) {
        numbers[i] = static_cast<Number>(leadingNumber(cells[i]));
    }
    return numbers;
}

/// One group of "game.xml". An element that it lacks leaves the field alone, since a group may appear
/// more than once.
class Group {
public:
    // Only borrows the element, which the document owns, so a Group must not outlive the document.
    explicit Group(const TiXmlElement* element) : m_element(element) {}

    template <class Number>
    void read(const char* name, Number& field) const {
        // A single number is read as a list of one, so "20,30" gives 20. The temporary string
        // lives to the end of the statement, long enough for the views that the split makes of it.
        if (const auto* value = xml::child(m_element, name))
            field = numbersOf<Number, 1>(xml::text(value))[0];
    }

    template <class Number, size_t kCount>
    void read(const char* name, std::array<Number, kCount>& field) const {
        // Replaces the whole array, not just the listed places: "10,20" read into five places
        // gives 10, 20, 0, 0, 0, even if an earlier group had filled the last three.
        if (const auto* list = xml::child(m_element, name))
            field = numbersOf<Number, kCount>(xml::text(list));
    }

private:
    const TiXmlElement* m_element;
};

// The type of the second argument picks the overload, so each group's element names are paired
// only with fields of its own struct.
void readGroup(Group group, CGameXML::DiamondPrices& prices) {
    group.read("HeroCreateOnce", prices.heroCreateOnce);
    group.read("HeroCreateMul", prices.heroCreateMul);
    group.read("HeroUnlockGrid", prices.heroUnlockGrid);
    group.read("DungeonLeaderShip", prices.dungeonLeaderShip);
    group.read("ResetDailyTask", prices.resetDailyTask);
    group.read("FinishTask", prices.finishTask);
    group.read("RefreshAid", prices.refreshAid);
    group.read("FosterHero", prices.fosterHero);
}

void readGroup(Group group, CGameXML::FriendshipPrices& prices) {
    group.read("HeroCreateOnce", prices.heroCreateOnce);
    group.read("HeroCreateMul", prices.heroCreateMul);
    group.read("Aid_Friend", prices.aidFriend);
    group.read("Aid_UnFriend", prices.aidStranger);
}

void readGroup(Group group, CGameXML::GoldPrices& prices) {
    // The field's type picks the reader: this array takes up to five numbers, the next field just
    // one.
    group.read("DevourHero", prices.devourHero);
    group.read("FosterHero", prices.fosterHero);
}

void readGroup(Group group, CGameXML::OtherValues& values) {
    group.read("HeroFosterItem", values.heroFosterItem);
    group.read("EliteDungeonPlayTimes", values.eliteDungeonPlayTimes);
    group.read("ClimbTowerReset", values.climbTowerReset);
    group.read("ClimbTowerBuyPlayTimes", values.climbTowerBuyPlayTimes);
    group.read("WorldBossBuyPlayTimes", values.worldBossBuyPlayTimes);
    group.read("ClimbTowerResetFree", values.climbTowerResetFree);
    group.read("ClimbTowerResetTimes", values.climbTowerResetTimes);
    group.read("ClimbTowerPlayTimes", values.climbTowerPlayTimes);
}

/// "type,amount,id;type,amount,id". A final ';' adds an empty item.
std::vector<T_NewPlayerGiftInfo::Item> giftItemsOf(const std::string& list) {
    std::vector<T_NewPlayerGiftInfo::Item> items;
    for (const std::string_view item : splitAt(list, ';')) {
        // Read at 32 bits so that the amount keeps its range; type and id are then narrowed to the
        // widths of the record. "2,500,17" becomes type 2, amount 500, id 17.
        const auto [type, amount, id] = numbersOf<int32_t, 3>(item);
        items.push_back({static_cast<uint8_t>(type), amount, static_cast<uint16_t>(id)});
    }
    return items;
}

T_NewPlayerGiftInfo giftOf(const TiXmlElement& day) {
    T_NewPlayerGiftInfo gift;
    // A day without the attribute skips the split altogether, so its giftCount stays 0.
    if (day.Attribute("Gift")) {
        for (const auto& item : giftItemsOf(xml::attribute(day, "Gift"))) {
            // Items past the fourth are dropped. giftCount moves only when an item is stored, so
            // it tells how many leading entries of the array are filled: five listed items give 4.
            if (gift.giftCount < T_NewPlayerGiftInfo::kMaxGifts) gift.gifts[gift.giftCount++] = item;
        }
    }
    // There is room for one cost only, so the last item of the list is the one that counts.
    gift.replacement = giftItemsOf(xml::attribute(day, "Replacement")).back();
    return gift;
}

}  // namespace

bool CGameXML::init() {
    engine::logInfo("CGameXML::init");
    readPrices();
    readMonthCards();
    readNewPlayerGift();
    // The readers report nothing back, so this is true even when a file could not be read.
    return true;
}

const St_MonthCard* CGameXML::getMonthCardInfo(uint8_t type) const {
    return findIn(m_monthCards, type);
}

const T_NewPlayerGiftInfo* CGameXML::getNewPlayerGiftInfo(uint8_t day) const {
    return findIn(m_newPlayerGifts, day);
}

void CGameXML::readPrices() {
    const auto document = Tinyxml_loader::LoadTiXmlCodument("game.xml");
    // A file that failed to load is a null document, which rootOf and children turn into an empty
    // list, so the loop does nothing. The document stays in a local because it owns the elements
    // being walked.
    for (const TiXmlElement* element : xml::children(xml::rootOf(document))) {
        const std::string_view name = element->Value();
        const Group group(element);
        // The names exclude one another, so an element fills at most one struct and an unknown
        // group is skipped.
        if (name == "Credit_Consume") readGroup(group, m_diamondPrices);
        if (name == "FriendShip_Consume") readGroup(group, m_friendshipPrices);
        if (name == "Gold_Consume") readGroup(group, m_goldPrices);
        if (name == "Other") readGroup(group, m_other);
    }
}

void CGameXML::readMonthCards() {
    engine::logInfo("MonthCard::init");
    const auto document = Tinyxml_loader::LoadTiXmlCodument("monthcard.xml");
    for (const TiXmlElement* element : xml::children(xml::rootOf(document))) {
        const St_MonthCard card{
            .type = static_cast<uint8_t>(xml::numberAttribute(*element, "Type")),
            .name = static_cast<TextId>(xml::numberAttribute(*element, "NameID")),
            .credit = xml::numberAttribute(*element, "Credit"),
            .days = static_cast<uint16_t>(xml::numberAttribute(*element, "Days")),
        };
        // A later element with the same type replaces the earlier card.
        m_monthCards[card.type] = card;
    }
}

void CGameXML::readNewPlayerGift() {
    engine::logInfo("WeekRecived::init");
    const auto document = Tinyxml_loader::LoadTiXmlCodument("new_player_gift.xml");
    uint8_t day = 0;
    // The days sit one level deeper than the entries of the other files: under the first child of
    // the root. A day's number is its position, so reordering the elements reassigns the gifts.
    for (const TiXmlElement* element : xml::children(xml::child(xml::rootOf(document)))) {
        m_newPlayerGifts[day++] = giftOf(*element);
    }
}
