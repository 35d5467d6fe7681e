#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/Singleton.h"

struct MSG_RESP_SEND_NOTICE;

/// The marquee near the top of the main menu: it scrolls the server's notices, and a tip every five
/// minutes when there are none. The queue outlives a re-login; the bar is rebuilt on each new overlay.
class CRunNoticeManager : public Singleton<CRunNoticeManager, Lifetime::Process> {
public:
    void Init(Node* overlay);

    void AddRunNoticeInfo(const MSG_RESP_SEND_NOTICE& notice);
    void AddRunNoticeInfo(std::string text);

    /// The overlay calls this once a second.
    void RefreshRunNoticeTime();

private:
    struct T_RunNotice {
        std::string text;
        uint8_t repeatsLeft = 1;
    };
    static constexpr size_t kMaxSegments = 10;

    void queueTipWhenDue();
    void _playRunNiticeInfos();
    std::string takeTurn();
    /// Returns the text's width.
    int layOut(const std::string& text);
    void _callNextNotice();
    void hideLabels();
    void stopPlaying();

    std::vector<T_RunNotice> m_queue;
    size_t m_playIndex = 0;
    bool m_playing = false;
    int64_t m_nextTipTime = 0;

    // Owned by the overlay, which is also the only caller of what uses them.
    Node* m_bar = nullptr;
    Node* m_strip = nullptr;
    std::array<OutlineLabel*, kMaxSegments> m_labels{};
};
