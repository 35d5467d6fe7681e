#pragma once

#include <cstdint>
#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// The victory screen's level and experience, placed by the bar's centre. It fills from where the player
/// stood before the battle, a second for each level.
class ExperienceBar : public Creatable<ExperienceBar, Node> {
public:
    struct Listeners {
        std::function<void()> onFirstLevelUp;
        std::function<void()> onFinished;
    };

    bool init() override;

    /// Shows the player as they stand, and notes that as the start.
    void startFromPlayer();
    bool hasLevelledUp() const;

    void fill(Listeners listeners);
    /// Ends the filling without telling the listeners, and shows the player as they stand.
    void jumpToEnd();

private:
    void showPlayer();
    void showNeededExperience();
    void _callExpNumAct(int32_t to);
    void fillOneLevel();
    void fillRest();

    ProgressBar* m_bar = nullptr;
    CJXLabelFont* m_levelLabel = nullptr;
    CJXLabelFont* m_experienceLabel = nullptr;
    CJXLabelFont* m_neededLabel = nullptr;
    Listeners m_listeners;

    uint8_t m_startLevel = 0;
    uint8_t m_level = 0;  ///< as far as the filling has come
    int32_t m_experience = 0;
};
