/*
 * Declares the layer of reward buttons: callers name a button by its enum value, and the layer
 * keeps the nodes behind it to itself.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/Prelude.h"

class CJXButton;
class CJXLabelFont;

/// The values of the first five number their pictures.
enum class HomeTopButton : uint8_t {
    OnlineReward = 1,
    Activities = 2,
    Tasks = 3,
    DailyRewards = 4,
    MonthSignIn = 5,
    NewcomerGift = 6,
    FirstRecharge = 7,
};

/// The home page's buttons that lead to rewards.
class HomeTopButtons : public Creatable<HomeTopButtons, Layer> {
public:
    using TapHandler = std::function<void(HomeTopButton)>;

    bool init(TapHandler onTap);

    /// Together with the light behind it.
    void showButton(HomeTopButton button, bool show);
    // Does nothing for FirstRecharge, which has no badge.
    void showBadge(HomeTopButton button, bool show);
    // Counts only badges whose button is visible too; an empty list gives false.
    bool hasAnyBadge(std::initializer_list<HomeTopButton> buttons) const;
    void setOnlineRewardCaption(const std::string& caption);
    void moveFirstRechargeToGiftPlace();

private:
    // The light is null for the two offers, and the badge for FirstRecharge.
    struct Entry {
        CJXButton* button = nullptr;
        Sprite* light = nullptr;
        Node* badge = nullptr;
    };

    Entry& addEntry(HomeTopButton button, std::string_view picture, Vec2 position);
    void buildRow();
    void buildOffers();

    TapHandler m_onTap;
    Node* m_content = nullptr;
    // Indexed by the button's number less one, so an eighth button would need a larger array.
    std::array<Entry, 7> m_entries{};
    CJXLabelFont* m_onlineCaption = nullptr;
};
