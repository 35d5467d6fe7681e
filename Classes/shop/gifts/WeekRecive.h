#pragma once

#include <array>

#include "home/page/NewcomerGiftProgress.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

class ClaimButton;

/// The gifts of a new player's first seven days; a missed day can be made up for diamonds. Whenever it shows
/// it takes the day from the home page and the received gifts from the player's model.
class WeekRecive : public Creatable<WeekRecive, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::NewcomerGift;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Whether the home page may still open it by itself.
    bool allowsAutoOpen() const { return m_bAutoOpen; }
    void OnCloseBtnClicked();
    /// The claim or make-up of this day, from 1, has been granted and counted.
    void RestRecive(uint8_t day);
    /// Shows the home page's day and the model's record.
    void RefreshRecivebtn();

private:
    /// Both are null for a day whose gifts are not known.
    struct DayButtons {
        ClaimButton* receive = nullptr;
        CJXButton* makeUp = nullptr;
    };

    // Days count from 0.
    void CreateReciveView();
    void _createWeekRecive(Node* cell, int day);
    void showDayStates();
    void refreshHomeButton() const;
    void _onReceiveBtnClicked(int day);
    void _onReplceBtnClicked(int day);
    void _onOpenHeroResumeBtnClickes(uint16_t heroId);

    CJXTableView* m_list = nullptr;
    CJXLabelFont* m_dayLabel = nullptr;
    std::array<DayButtons, NewcomerGiftProgress::kDays> m_buttons{};
    NewcomerGiftProgress m_progress;
    bool m_bAutoOpen = true;
    bool m_bViewBuilt = false;
};
