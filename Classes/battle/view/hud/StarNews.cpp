/*
 * Queues lines while closed and passes them straight to the screen tip while open; release() opens
 * it and empties the queue.
 */
#include "battle/view/hud/StarNews.h"

#include <utility>

#include "ui/kit/Feedback.h"

void StarNews::tell(std::string text, Rgb color) {
    if (m_open) return showScreenTip(text, color);
    m_waiting.push_back({std::move(text), color});
}

void StarNews::release() {
    m_open = true;
    for (const Line& line : std::exchange(m_waiting, {})) showScreenTip(line.text, line.color);
}
