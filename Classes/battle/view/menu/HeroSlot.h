#pragma once

#include <cstdint>
#include <functional>

#include "battle/view/menu/HpGauge.h"

class Hero;

/// One hero's place on the menu bar: its icon, its HP, the count-down to its unique skill, and the marks
/// for a ready skill and for a fallen hero. It only shows; CBattleMenu decides.
class HeroSlot {
public:
    struct Handlers {
        std::function<void()> onTap;
        std::function<void()> onHold;
        std::function<void()> onRelease;  ///< after a hold
    };

    void addTo(Node* menu, uint8_t index, const Handlers& handlers);
    /// Once, when the battle's heroes are known.
    void fill(const Hero& hero);
    /// Changes only the pictures.
    void showHero(uint16_t baseId);
    void markAsRecommended(const Hero& hero);

    Vec2 iconPosition() const { return {m_x, 118}; }
    HpGauge& hp() { return m_hp; }

    // The icon
    void resetIcon();
    void shakeIcon();
    void pulseIcon();
    void setHighlighted(bool highlighted);

    // The unique skill
    void showRounds(int left, int total, bool animate);
    /// Draws the eye to a ready skill as the hero's turn begins.
    void announceReady();
    bool isReadyShown() const;
    void showReadyButton(bool blink);
    void showArmed();
    void showDisarmed();
    bool isArmed() const { return m_armed; }
    void clearArmed() { m_armed = false; }
    /// For as long as the aid hero stands in.
    void hideSkillMarks();
    void restoreSkillMarks(bool ready);

    // Death
    void setDead(bool dead);
    bool isDimmed() const;
    void showReviveMark(bool withIcon);
    void hideReviveMark();

private:
    void addIcon(uint8_t index, const Handlers& handlers);
    void addHpGauge();
    void setChargeShown(bool shown);
    void resetReadyButton(std::string_view picture, bool blink);

    Node* m_menu = nullptr;
    float m_x = 0;
    HpGauge m_hp;
    Sprite* m_qualityFrame = nullptr;
    CJXButton* m_icon = nullptr;
    Sprite* m_attribute = nullptr;
    Sprite* m_reviveIcon = nullptr;

    Sprite* m_bubble = nullptr;  ///< the attacker's highlight; it carries the skill's marks
    Sprite* m_chargeTrough = nullptr;
    ProgressBar* m_charge = nullptr;
    Node* m_rounds = nullptr;  ///< holds the label, so that it scales like a picture
    CJXLabelFont* m_roundsLabel = nullptr;
    Sprite* m_fullMark = nullptr;
    CJXButton* m_readyButton = nullptr;

    bool m_armed = false;
    bool m_readyHiddenByDeath = false;
};

/// A square bubble in the colour of the hero's attribute; null for an unknown hero.
Sprite* _CreateBubbleSquareIcon(uint16_t baseId);
