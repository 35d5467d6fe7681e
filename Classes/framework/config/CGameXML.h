#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "data/tables/rows/TextId.h"
#include "framework/Singleton.h"

/// A month-card offer of "monthcard.xml".
struct St_MonthCard {
    uint8_t type = 0;
    TextId name{};
    int32_t credit = 0;
    uint16_t days = 0;
};

/// One day of the newcomer gift. Types and ids follow the common reward coding.
struct T_NewPlayerGiftInfo {
    struct Item {
        uint8_t type = 0;
        int32_t amount = 0;
        uint16_t id = 0;
    };
    static constexpr uint16_t kMaxGifts = 4;

    uint16_t giftCount = 0;
    std::array<Item, kMaxGifts> gifts{};
    Item replacement;  ///< what making up for a missed day costs
};

/// The tunable numbers that are not in the static tables: prices, limits, month cards and the
/// newcomer gift. A missing file or element leaves zeros.
class CGameXML : public Singleton<CGameXML, Lifetime::Login> {
public:
    struct DiamondPrices {
        uint16_t heroCreateOnce = 0;
        uint16_t heroCreateMul = 0;
        uint16_t heroUnlockGrid = 0;
        uint16_t dungeonLeaderShip = 0;
        uint16_t resetDailyTask = 0;
        uint16_t finishTask = 0;
        uint16_t refreshAid = 0;
        uint16_t fosterHero = 0;
    };
    struct FriendshipPrices {
        uint16_t heroCreateOnce = 0;
        uint16_t heroCreateMul = 0;
        uint16_t aidFriend = 0;
        uint16_t aidStranger = 0;
    };
    struct GoldPrices {
        std::array<uint16_t, 5> devourHero{};
        uint16_t fosterHero = 0;
    };
    struct OtherValues {
        std::array<uint16_t, 2> heroFosterItem{};
        uint16_t eliteDungeonPlayTimes = 0;
        uint16_t climbTowerReset = 0;         ///< in diamonds
        uint16_t climbTowerBuyPlayTimes = 0;  ///< in diamonds
        uint16_t worldBossBuyPlayTimes = 0;   ///< in diamonds
        uint8_t climbTowerResetFree = 0;
        uint8_t climbTowerResetTimes = 0;
        uint8_t climbTowerPlayTimes = 0;
    };

    /// Reads "game.xml", "monthcard.xml" and "new_player_gift.xml".
    bool init();

    const DiamondPrices& diamondPrices() const { return m_diamondPrices; }
    const FriendshipPrices& friendshipPrices() const { return m_friendshipPrices; }
    const GoldPrices& goldPrices() const { return m_goldPrices; }
    const OtherValues& other() const { return m_other; }

    const St_MonthCard* getMonthCardInfo(uint8_t type) const;
    /// Days count from 0.
    const T_NewPlayerGiftInfo* getNewPlayerGiftInfo(uint8_t day) const;

private:
    void readPrices();
    void readMonthCards();
    void readNewPlayerGift();

    DiamondPrices m_diamondPrices;
    FriendshipPrices m_friendshipPrices;
    GoldPrices m_goldPrices;
    OtherValues m_other;
    std::map<uint8_t, St_MonthCard> m_monthCards;
    std::map<uint8_t, T_NewPlayerGiftInfo> m_newPlayerGifts;
};

inline const CGameXML& gameConfig() {
    return *CGameXML::Instance();
}
