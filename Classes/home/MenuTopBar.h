#pragma once

#include <functional>

#include "data/tables/rows/TextId.h"
#include "framework/Prelude.h"
#include "home/MenuState.h"

class CJXLabelFont;

/// The main menu's top bar: the player's name, level, experience, stamina, gold and diamonds, and the title
/// of the current screen.
class MenuTopBar : public Creatable<MenuTopBar, Layer> {
public:
    using ButtonHandler = std::function<void(InfoButton)>;

    bool init(ButtonHandler onButton);

    void setTitle(TextId title);
    void refreshName();
    void refreshLevel();
    void refreshExperience();
    void refreshStamina();
    void refreshGold();

    /// Rolls a counter to its new value, and celebrates a gain.
    void rollCounter(CurrencyKind kind, int oldValue, int newValue);
    void pulseCounter(CurrencyKind kind);
    Vec2 getIconPosition(CurrencyKind kind) const;

private:
    struct Counter {
        Sprite* icon = nullptr;
        CJXLabelFont* amount = nullptr;
    };

    void buildNamePlate();
    void buildStaminaPlate();
    void buildCurrencyPlates();
    Sprite* addPlate(std::string_view picture, float x, InfoButton button, float plusX);
    const Counter* counterOf(CurrencyKind kind) const;
    void celebrateGain(CurrencyKind kind);

    ButtonHandler m_onButton;
    Node* m_content = nullptr;
    CJXLabelFont* m_title = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_experience = nullptr;
    ProgressBar* m_experienceBar = nullptr;
    CJXLabelFont* m_stamina = nullptr;
    Counter m_gold;
    Counter m_diamonds;
};
