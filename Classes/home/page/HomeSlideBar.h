#pragma once

#include <functional>

#include "framework/Prelude.h"

class CJXShield;

/// The values number the buttons' pictures.
enum class HomeSlideButton : uint8_t { FightRanks = 1, HeroAtlas = 2, Achievements = 3, Settings = 4 };

/// The home page's bar of further buttons, which an arrow slides in from the right. While it is in, the rest
/// of the page is dimmed and a touch there slides it out.
class HomeSlideBar : public Creatable<HomeSlideBar, Layer> {
public:
    using TapHandler = std::function<void(HomeSlideButton)>;

    bool init(TapHandler onTap);
    bool onTouchBegan(const Touch& touch) override;

    void slide(bool in);
    bool isIn() const { return m_bButtomBtnShow; }
    /// On the achievements button, and on the arrow so that it is seen while the bar is out.
    void showAchievementBadge(bool show);
    bool hasAchievementBadge() const;

private:
    void OnArrowBtnClicked();

    bool m_bButtomBtnShow = false;
    CJXShield* m_shield = nullptr;
    Sprite* m_bar = nullptr;
    Sprite* m_arrow = nullptr;
    Node* m_achievementBadge = nullptr;
    Node* m_arrowBadge = nullptr;
};
