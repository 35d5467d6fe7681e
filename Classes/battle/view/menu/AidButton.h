#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

class Hero;

/// The menu bar's button that calls the aid hero, once in a battle.
class AidButton {
public:
    void addTo(Node* menu, std::function<void()> onTap);
    /// Null for a battle without an aid hero.
    void fill(const Hero* aidHero);

    void showOnOffer();
    void showChosen();
    void showSpent();

private:
    void setStatus(std::string_view picture);

    CJXButton* m_button = nullptr;
    Sprite* m_heroIcon = nullptr;
    CJXLabelFont* m_noAidCaption = nullptr;
    Sprite* m_status = nullptr;
};
