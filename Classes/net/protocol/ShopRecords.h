#pragma once

#include "data/tables/rows/Reward.h"
#include "net/protocol/Message.h"

// Spending in the game's own currencies: summon eggs, the item shop, the mystery shop, the money tree, and
// using what is in the bag.

// ---- Summon eggs; the answer is in HeroAnswers.h

enum class DrawCurrency : uint8_t { Friendship = 0, Free = 1, Diamonds = 2 };

/// Every so many draws of the diamond eggs, one is sure to be a rare hero.
inline constexpr int kDrawsPerGuarantee = 10;

struct [[gnu::packed]] MSG_REQUEST_RANDOM : SequencedRequest<MsgId::RequestRandom> {
    DrawCurrency currency{};
    uint8_t eggCount = 0;
};
static_assert(sizeof(MSG_REQUEST_RANDOM) == 10);

// ---- The item shop

/// In diamonds, whatever the shop table says: it rises with every second purchase of the day.
constexpr int staminaPrice(int purchasesToday) {
    return 50 + 50 * (purchasesToday / 2);
}

struct [[gnu::packed]] MSG_REQUEST_SHOP_BUY : SequencedRequest<MsgId::RequestShopBuy> {
    uint16_t offerId = 0;
};
static_assert(sizeof(MSG_REQUEST_SHOP_BUY) == 10);

using MSG_RESP_SHOP_BUY = ResultResponse<MsgId::RespShopBuy>;

struct [[gnu::packed]] OfferPurchases {
    uint16_t offerId = 0;
    uint8_t purchases = 0;  // today
};
static_assert(sizeof(OfferPurchases) == 3);

/// Today's purchases in the item shop, with the player's data at every login; an offer that it leaves out
/// has none. The client counts a purchase when its answer comes, so one whose answer was lost with the link
/// would otherwise stay uncounted. A server that sends no such list leaves the client's own counts.
struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_SHOP_PURCHASES : Response<MsgId::RespPlayerDataShopPurchases> {
    uint8_t count = 0;
    WireArray<OfferPurchases, roomFrom<OfferPurchases>(5)> entries;

    auto offers() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

// ---- The mystery shop

enum class MysteryCurrency : uint8_t { Gold = 1, Diamonds = 2, GodJade = 3 };

/// In diamonds.
constexpr int mysteryRefreshPrice(int refreshesToday) {
    return 10 + 10 * refreshesToday;
}

struct [[gnu::packed]] MSG_MYSTERYSHOP_DB {
    static constexpr uint8_t kUnlimited = 255;

    uint16_t itemId = 0;
    uint8_t count = 0;
    MysteryCurrency currency{};
    uint32_t price = 0;
    uint8_t exchangesLeft = 0;
};
static_assert(sizeof(MSG_MYSTERYSHOP_DB) == 9);

using MSG_REQUEST_MYSTERYSHOP_INFO = SequencedRequest<MsgId::RequestMysteryShopInfo>;
using MSG_REQUEST_MYSTERYSHOP_REFRESH = SequencedRequest<MsgId::RequestMysteryShopRefresh>;

struct [[gnu::packed]] MSG_RESP_MYSTERYSHOP_INFO : Response<MsgId::RespMysteryShopInfo> {
    uint8_t refreshesToday = 0;
    uint32_t freeRefreshSeconds = 0;  // 0: none is coming
    uint32_t refreshPrice = 0;        // the client works it out by itself
    WireArray<MSG_MYSTERYSHOP_DB, 8> entries;
};
static_assert(sizeof(MSG_RESP_MYSTERYSHOP_INFO) == 85);

struct [[gnu::packed]] MSG_REQUEST_MYSTERYSHOP_BUY : SequencedRequest<MsgId::RequestMysteryShopBuy> {
    uint8_t index = 0;
};
static_assert(sizeof(MSG_REQUEST_MYSTERYSHOP_BUY) == 9);

/// It has no result: only an index beyond the list says that nothing was exchanged.
struct [[gnu::packed]] MSG_RESP_MYSTERYSHOP_BUY : Response<MsgId::RespMysteryShopBuy> {
    uint8_t index = 0;
    uint8_t exchangesLeft = 0;
};
static_assert(sizeof(MSG_RESP_MYSTERYSHOP_BUY) == 6);

// ---- The money tree

inline constexpr uint8_t kMaxMoneyTreeHearts = 5;

using MSG_REQUEST_OBTAIN_MONEY = SequencedRequest<MsgId::RequestObtainMoney>;
using MSG_REQUEST_OBTAIN_MONEY_INFO = SequencedRequest<MsgId::RequestObtainMoneyInfo>;

struct [[gnu::packed]] MSG_RESP_OBTAIN_MONEY_INFO : Response<MsgId::RespObtainMoneyInfo> {
    uint8_t usesToday = 0;
    uint8_t hearts = 0;
    int32_t heartSeconds = 0;
    int32_t nextCost = 0;
    int32_t nextGold = 0;
};
static_assert(sizeof(MSG_RESP_OBTAIN_MONEY_INFO) == 18);

struct [[gnu::packed]] MSG_RESP_OBTAIN_MONEY : Response<MsgId::RespObtainMoney> {
    uint8_t usesToday = 0;
    uint8_t hearts = 0;
    int32_t goldObtained = 0;
    int32_t nextCost = 0;
    int32_t nextGold = 0;
    int32_t heartSeconds = 0;
};
static_assert(sizeof(MSG_RESP_OBTAIN_MONEY) == 22);

// ---- The bag

struct [[gnu::packed]] MSG_REQUEST_ITEM_USE : SequencedRequest<MsgId::RequestItemUse> {
    uint16_t itemId = 0;
    uint8_t count = 1;
};
static_assert(sizeof(MSG_REQUEST_ITEM_USE) == 11);

struct [[gnu::packed]] MSG_RESP_ITEM_USE : Response<MsgId::RespItemUse> {
    static constexpr std::size_t kMaxGroups = 5;

    uint16_t itemId = 0;  // 0: refused
    uint8_t groupCount = 0;
    WireArray<uint8_t, kMaxGroups> groupSizes;
    WireArray<WireArray<T_Reward, 10>, kMaxGroups> groups;

    /// Those of all groups, in order.
    std::vector<T_Reward> rewards() const {
        std::vector<T_Reward> all;
        for (std::size_t group = 0; group < counted(groupSizes, groupCount).size(); ++group) {
            for (const T_Reward& reward : counted(groups[group], groupSizes[group])) all.push_back(reward);
        }
        return all;
    }
};
static_assert(sizeof(MSG_RESP_ITEM_USE) == 362);
