#pragma once

#include <array>
#include <functional>

#include "framework/Prelude.h"
#include "home/MenuState.h"

class CJXButton;

/// The main menu's five bottom buttons, of which the one chosen last is highlighted.
class MenuBottomBar : public Creatable<MenuBottomBar, Layer> {
public:
    using ButtonHandler = std::function<void(MainButton)>;

    bool init(ButtonHandler onButton);

    void choose(MainButton button);
    /// The dungeon button beckons unless the player has just tapped it.
    void noteTap(MainButton button);
    void showBadge(MainButton button, bool show);

private:
    struct Look;
    struct Entry {
        CJXButton* button = nullptr;
        Sprite* highlight = nullptr;
        Node* badge = nullptr;
    };

    void buildButton(Node* parent, const Look& look);
    void animateDungeonButton();
    Entry& entryOf(MainButton button);

    ButtonHandler m_onButton;
    std::array<Entry, 5> m_entries{};
    MainButton m_nMainBtn = MainButton::Home;
};
