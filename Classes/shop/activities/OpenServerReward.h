#pragma once

#include <vector>

#include "home/MenuScreen.h"
#include "net/protocol/ActivityAnswers.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

class ClaimButton;

/// The rewards of a server's first days, of which only today's can be claimed. The rows do not follow
/// midnight: the request names no day, and the server decides.
class OpenServerReward : public Creatable<OpenServerReward, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::OpenServerReward;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// The server has granted this day's rewards, counted already.
    void RespReciveAward(int day);
    /// Today, as the server counts the days.
    static int64_t today();

private:
    struct Day {
        std::vector<T_Reward> rewards;
        ClaimButton* claim = nullptr;  ///< null in a row that was left unfinished
    };

    void _creatInfo(Node* row, int day);
    void refreshRows();
    void OnReciveBtnClicked(int day);

    std::vector<Day> m_days;
};
