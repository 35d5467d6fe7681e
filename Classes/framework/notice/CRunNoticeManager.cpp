/*
 * Queues notices and scrolls them across a bar, one at a time. RefreshRunNoticeTime starts a
 * round; from there each scroll ends in _callNextNotice, which starts the next one until the index
 * has passed the end of the queue. The round then closes, and a later refresh opens another for
 * notices with repeats left. Init has to run before any refresh, since even stopping touches the
 * bar and the strip.
 */
#include "framework/notice/CRunNoticeManager.h"

#include "framework/CGameManager.h"
#include "framework/notice/NoticeText.h"
#include "framework/util/TimeUtil.h"
#include "net/protocol/NoticeRecords.h"
#include "ui/Kit.h"

namespace {

/// The run of texts that the tips are drawn from.
constexpr struct {
    TextId first{4001};
    int count = 12;
} g_Tips;
constexpr int64_t kSecondsBetweenTips = 300;

constexpr Size kBarSize{640, 30};
constexpr uint8_t kBarOpacity = 128;
constexpr float kFontSize = 24;
constexpr float kPointsPerSecond = 100;

/// By `NoticeColor`.
constexpr std::array<Rgb, 9> kColors{{
    {255, 255, 255},
    {0, 255, 0},
    {237, 72, 58},
    {114, 139, 194},
    {254, 227, 127},
    {255, 81, 198},
    {255, 0, 255},
    {151, 149, 147},
    {255, 192, 0},
}};

}  // namespace

void CRunNoticeManager::Init(Node* overlay) {
    m_bar = addCenterLayer(overlay, kPinTop);
    m_bar->addChildAt(ColorLayer::create(colors::kBlack.withAlpha(kBarOpacity), kBarSize), {0, 800});

    m_strip = m_bar->addChildAt(Layer::create(), {0, 803});
    m_strip->setContentSize(kBarSize);
    for (OutlineLabel*& label : m_labels) {
        label = m_strip->addChild(OutlineLabel::create("", kOutlineTypeface, kFontSize));
        label->setAnchorPoint(anchors::kBottomLeft);
    }
    // Clears m_playing as well: left true from an earlier overlay, it would make
    // RefreshRunNoticeTime believe that the new strip is already moving.
    stopPlaying();
}

void CRunNoticeManager::AddRunNoticeInfo(const MSG_RESP_SEND_NOTICE& notice) {
    std::string text = noticeTextOf(notice);
    // At least one turn is needed because takeTurn decrements before it compares: a count of 0
    // would wrap to 255.
    if (!text.empty()) m_queue.push_back({std::move(text), std::max<uint8_t>(notice.repeats, 1)});
}

void CRunNoticeManager::AddRunNoticeInfo(std::string text) {
    m_queue.push_back({std::move(text)});
}

void CRunNoticeManager::RefreshRunNoticeTime() {
    if (gameManager().getSceneState() != E_Scene_State::MainMenu) {
        stopPlaying();
    } else if (m_playing) {
        return;
    } else if (m_queue.empty()) {
        queueTipWhenDue();
    } else {
        m_playing = true;
        m_playIndex = 0;
        m_bar->setVisible(true);
        _playRunNiticeInfos();
    }
}

// A zero m_nextTipTime means that the clock has not started, so the first call only sets it. If
// that call comes at 1000, the first tip is queued at 1300 and the next is due at 1600. The queued
// tip starts to scroll on a later refresh.
void CRunNoticeManager::queueTipWhenDue() {
    const int64_t now = GetCurTime();
    if (now < m_nextTipTime) return;

    const bool clockWasRunning = m_nextTipTime != 0;
    m_nextTipTime = now + kSecondsBetweenTips;
    if (clockWasRunning) AddRunNoticeInfo(textOf(g_Tips.first + Random::below(g_Tips.count)));
}

void CRunNoticeManager::_playRunNiticeInfos() {
    const auto width = static_cast<float>(layOut(takeTurn()));
    m_strip->stopAllActions();
    m_strip->setPositionX(kBarSize.width);
    // The strip travels its own width plus the bar's, at constant speed: a text 360 wide covers
    // 1000 points in 10 seconds.
    m_strip->run(act::sequence(
        act::moveTo((width + kBarSize.width) / kPointsPerSecond, {-width, m_strip->getPositionY()}),
        act::call([this] { _callNextNotice(); })));
}

// Needs m_playIndex to be inside the queue. Erasing a finished notice moves the next one into its
// place, so the index advances only when the notice stays. With A (1 turn) and B (2 turns), A is
// erased, B plays at index 0, and the index becomes 1, which ends the round; the next round plays
// B again and erases it.
std::string CRunNoticeManager::takeTurn() {
    const auto notice = m_queue.begin() + static_cast<ptrdiff_t>(m_playIndex);
    std::string text = notice->text;
    if (--notice->repeatsLeft == 0) {
        m_queue.erase(notice);
    } else {
        ++m_playIndex;
    }
    return text;
}

int CRunNoticeManager::layOut(const std::string& text) {
    const auto segments = _parse_Notice(text);
    int width = 0;
    for (size_t i = 0; i < std::min(segments.size(), m_labels.size()); ++i) {
        OutlineLabel* label = m_labels[i];
        const auto color = static_cast<size_t>(segments[i].color);
        // An unlisted colour number leaves the label in the colour it had before. A negative one
        // becomes huge in the cast and fails the same test.
        if (color < kColors.size()) label->setColor(kColors[color]);
        label->setString(segments[i].text);
        label->setPositionX(static_cast<float>(width));
        label->setVisible(true);
        width += static_cast<int>(label->getContentSize().width);
    }
    return width;
}

void CRunNoticeManager::_callNextNotice() {
    hideLabels();
    if (m_queue.empty()) {
        stopPlaying();
    } else if (m_playIndex < m_queue.size()) {
        _playRunNiticeInfos();
    } else {
        m_playIndex = 0;
        m_playing = false;  // the next second starts another round
    }
}

void CRunNoticeManager::hideLabels() {
    for (OutlineLabel* label : m_labels) label->setVisible(false);
}

void CRunNoticeManager::stopPlaying() {
    m_playing = false;
    m_playIndex = 0;
    m_bar->setVisible(false);
    // This also drops the pending call to _callNextNotice, which would otherwise carry on the
    // round after the stop.
    m_strip->stopAllActions();
    // Otherwise the tail of an interrupted notice would trail the next, shorter one.
    hideLabels();
}
