#pragma once

#include <array>

#include "home/MenuScreen.h"
#include "net/protocol/ActivityAnswers.h"
#include "net/protocol/ActivityClaims.h"
#include "shop/activities/ActivityPage.h"
#include "shop/activities/PeachCutter.h"
#include "ui/KitFwd.h"
#include "ui/widgets/Caption.h"

/// The peach game: once in each of two daily windows, the player slashes at a peach for fifteen seconds, and
/// the server pays for the cuts.
class CEatPeach : public Creatable<CEatPeach, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::PeachCutting;

    bool init() override;

    /// Shows the page as the last word from the server has it.
    void openSelf();
    /// Ends a game without a result.
    void initData();

    static void requCutPeachInfo();
    void respCutPeachInfo(const MSG_RESP_CUT_PEACH_INFO& info);
    void respEnterCutPeach(const MSG_RESP_ENTER_CUT_PEACH& answer);
    void respUpdateCutPeachResult(const MSG_RESP_UPDATE_CUT_PEACH_RESULT& answer);

    void update(float seconds) override { m_cutter.update(seconds); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { m_cutter.endSwipe(); }
    void onTouchCancelled(const Touch&) override { m_cutter.endSwipe(); }

private:
    struct MeterStage {
        ProgressBar* bar = nullptr;
        Sprite* marker = nullptr;
    };

    void buildMeter();
    void buildCutLayer();
    void showInfo(bool show);

    static void requEnterCutPeach();
    void _startTime();
    void _actionStartTime(const Caption& text);
    void startPlaying();
    void _subPrgEvent();
    void _subGameTime();
    void requUpdateCutPeachResult();

    void _setPrgPer();
    void _createStreak();
    void _actionEffect();
    void _createGold(int stage);

    PeachCutter m_cutter;
    int m_countDown = 0;
    int m_secondsLeft = 0;
    uint32_t m_goldPerCut = 0;

    Layer* m_infoLayer = nullptr;
    Layer* m_cutLayer = nullptr;
    std::array<CJXLabelFont*, MSG_RESP_CUT_PEACH_INFO::kWindows> m_windows{};
    std::array<MeterStage, PeachCutter::kStages> m_meter{};
    Sprite* m_peach = nullptr;
    Sprite* m_flash = nullptr;
    Node* m_trail = nullptr;
    CJXButton* m_start = nullptr;
    CJXLabelFont* m_done = nullptr;
    CJXLabelFont* m_countDownLabel = nullptr;
    CJXLabelFont* m_timeLabel = nullptr;
};
