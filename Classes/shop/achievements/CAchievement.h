#pragma once

#include <cstdint>
#include <map>

#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

class GoalRow;
struct T_AchievementInfo;

/// The achievements page: a row for each series, which shows its next unclaimed step, or its last one once
/// all are claimed.
class CAchievement : public Creatable<CAchievement, CJXUpdateLayer> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void setShowAction(bool show) override;

    /// Brings every row up to date with the player model.
    void refreshAchieve();
    /// A number that is no series is ignored.
    void refreshCurValue(uint16_t series, int32_t value);
    /// That step of the series has been claimed.
    void refreshCurInfo(uint16_t series, uint16_t step, bool reorder);

private:
    struct Series {
        const T_AchievementInfo* step = nullptr;
        int32_t value = 0;
        bool done = false;
        GoalRow* view = nullptr;

        void showStep() const;
        void showProgress() const;
    };

    void _createAchievement(uint16_t mark, Series& series, Node* cell);
    void refreshAchieveOneself();
    void _updateSeq();
    void OnSureClick(const Series& series);

    CJXTableView* m_list = nullptr;
    std::vector<int64_t> m_tableOrder;
    std::map<uint16_t, Series> m_series;
};

/// Prepares the reward list and asks for the step's reward; the answer shows the list.
void claimAchievement(const T_AchievementInfo& step);
