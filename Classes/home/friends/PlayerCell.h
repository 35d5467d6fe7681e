#pragma once

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct MSG_PLAYER_BASE_DB;

/// A row that shows another player's name, level and leading hero. A tap on the hero opens its details. The
/// owner adds the row's buttons.
class PlayerCell : public Creatable<PlayerCell, Node> {
public:
    static constexpr Size kSize{628, 114};

    struct Options {
        std::function<void(int64_t userId)> onTap;  ///< on the row itself
        bool switchedOffButton = false;  ///< without onTap, the row is a button that takes no touch
        bool showsLevel = true;
        bool heroScrollsList = false;  ///< a drag begun on the hero scrolls the list that holds the row
    };

    bool init(const Options& options);

    /// A cell stays hidden until it is given a card.
    void show(const MSG_PLAYER_BASE_DB& card);
    int64_t userId() const { return m_userId; }

private:
    void createHero(bool scrollsList);
    void showHeroInfo() const;

    int64_t m_userId = 0;
    CJXButton* m_heroFrame = nullptr;
    Sprite* m_heroIcon = nullptr;
    Sprite* m_friendSkill = nullptr;
    CJXLabelFont* m_heroLevel = nullptr;
    CJXLabelFont* m_heroAdvance = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_fightValue = nullptr;
    CJXLabelFont* m_level = nullptr;
};
