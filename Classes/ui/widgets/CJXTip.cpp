#include "ui/widgets/CJXTip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "ui/kit/Builders.h"

namespace {

constexpr FontStyle kFont = FontStyle::Text30;
constexpr int kLineCount = 3;
constexpr float kLineSpacing = 40;
constexpr Vec2 kOrigin{320, 600};

/// A floating text rises so far in so many seconds while it fades.
constexpr float kRise = 100;
constexpr float kRiseSeconds = 1.9f;

/// Each text stands on a dark plate a little wider than itself. Queued tips rise one behind the other, a
/// pace apart, so a plate is no taller than that gap, less a point, and the plates of successive tips never
/// meet; the letters stay inside their plate all the same, since a line's box is taller than its letters.
constexpr int kBackingTag = 1;
constexpr float kBackingMarginX = 32;
constexpr float kBackingHeight = kRise * CJXTip::kQueuePace / kRiseSeconds - 1;

/// How long a text stays at each of its four opacities.
using FadeTimes = std::array<float, 4>;
constexpr FadeTimes kCentreFade{1.5f, 0.5f, 0.4f, 0.3f};
constexpr FadeTimes kFloatingFade{1.0f, 0.3f, 0.3f, 0.3f};

/// The plate behind a line, once it has one.
NineSlice* plateBehind(const Node* line) {
    return line->getChildByTag<NineSlice>(kBackingTag);
}

/// A step of the fade: the line and its plate take one opacity, so the plate goes with its text and no bare
/// plate is left at the end.
Action dimTo(uint8_t opacity) {
    return act::callWithNode([opacity](Node* line) {
        line->setOpacity(opacity);
        if (auto* backing = plateBehind(line)) backing->setOpacity(opacity);
    });
}

Action fadeInSteps(const FadeTimes& seconds) {
    return act::sequence(act::delay(seconds[0]), dimTo(192), act::delay(seconds[1]), dimTo(128),
                         act::delay(seconds[2]), dimTo(64), act::delay(seconds[3]));
}

Action riseAndFade() {
    return act::spawn(act::moveBy(kRiseSeconds, {0, kRise}), fadeInSteps(kFloatingFade));
}

NineSlice* backingOf(CJXLabelFont* label) {
    if (auto* backing = plateBehind(label)) return backing;
    return addPanel(label, CJXTip::kPlatePicture, {}, {}, {.tag = kBackingTag, .z = -1});
}

}  // namespace

const Node* CJXTip::plateOf(const CJXLabelFont* line) {
    return line ? plateBehind(line) : nullptr;
}

namespace {

/// Fits the plate to the text, opaque as the text starts.
void showBacking(CJXLabelFont* label) {
    const Size text = label->getShownSize();
    NineSlice* backing = backingOf(label);
    backing->setContentSize({text.width + kBackingMarginX, kBackingHeight});
    backing->setVisible(!label->getString().empty());
    backing->setOpacity(kOpaque);
}

/// Whether two lines of the centre column stand so close that their plates would meet.
bool crowds(const Node* line, float y) {
    constexpr float kColumnHalfWidth = 260;
    return line->isVisible() && std::abs(line->getPositionX()) < kColumnHalfWidth &&
           std::abs(line->getPositionY() - y) < kLineSpacing;
}

/// The lowest height from `y` up at which a line crowds none of `lines`.
float clearHeight(const std::vector<CJXLabelFont*>& lines, float y) {
    // Each pass may lift it past one more line; as many passes as lines settle it.
    for (size_t index = 0; index < lines.size(); ++index) {
        for (const CJXLabelFont* line : lines) {
            if (crowds(line, y)) y = line->getPositionY() + kLineSpacing;
        }
    }
    return y;
}

/// Which of the shared labels a centre tip holds, and which a floating text.
constexpr int kCentreLineTag = 1;
constexpr int kFloatingTextTag = 2;

bool isCentreLine(const Node* label) {
    return label->getTag() == kCentreLineTag;
}

CJXLabelFont* takeFirst(std::vector<CJXLabelFont*>& labels) {
    CJXLabelFont* first = labels.front();
    labels.erase(labels.begin());
    return first;
}

}  // namespace

bool CJXTip::init() {
    logInfo("CJXTip::init");
    // Each line has a layer of its own; the queued tips go on the last.
    for (int line = 0; line < kLineCount; ++line) {
        m_centre = addCenterLayer(this);
        m_freeLabels.push_back(addLabel(m_centre, kFont, "", {}, {.color = colors::kCyan, .hidden = true}));
    }
    setPosition(kOrigin);
    return true;
}

void CJXTip::setText(const std::string& text, Rgb color) {
    // The same line again, say after a second training, shows once and starts over. A floating text of the
    // same words is no line of the column: it rises on.
    const auto newestLine = std::ranges::find_if(m_usedLabels.rbegin(), m_usedLabels.rend(), isCentreLine);
    if (newestLine != m_usedLabels.rend() && (*newestLine)->getString() == text) {
        (*newestLine)->stopAllActions();
        retire(*newestLine);
    }
    showLine(text, {}, color, fadeInSteps(kCentreFade));
    m_usedLabels.back()->setTag(kCentreLineTag);
    showBacking(m_usedLabels.back());
    // The newest line is the lowest and the older ones stand above it; a floating text keeps its own path.
    float y = kLineSpacing * static_cast<float>(m_usedLabels.size());
    for (CJXLabelFont* label : m_usedLabels) {
        y -= kLineSpacing;
        if (isCentreLine(label)) label->setPosition({0, y});
    }
    // A queued tip rising through the column steps above the lines, rather than print over them.
    for (CJXLabelFont* tip : m_risingTips) tip->setPositionY(clearHeight(m_usedLabels, tip->getPositionY()));
}

void CJXTip::clearCentreLines() {
    std::vector<CJXLabelFont*> lines;
    std::ranges::copy_if(m_usedLabels, std::back_inserter(lines), isCentreLine);
    for (CJXLabelFont* line : lines) {
        line->stopAllActions();
        retire(line);
    }
}

void CJXTip::setFloatText(const std::string& text, Vec2 position, Rgb color) {
    showLine(text, position - kOrigin, color, riseAndFade());
    m_usedLabels.back()->setTag(kFloatingTextTag);
    showBacking(m_usedLabels.back());
}

void CJXTip::showLine(const std::string& text, Vec2 position, Rgb color, const Action& fade) {
    CJXLabelFont* label = takeFirst(m_freeLabels.empty() ? m_usedLabels : m_freeLabels);
    m_usedLabels.push_back(label);
    label->stopAllActions();
    label->setPosition(position);
    label->setVisible(true);
    label->setString(text);
    label->setOpacity(kOpaque);
    label->setColor(color);
    label->run(act::sequence(fade, act::call([this, label] { retire(label); })));
}

void CJXTip::retire(CJXLabelFont* label) {
    label->setVisible(false);
    std::erase(m_usedLabels, label);
    m_freeLabels.push_back(label);
}

void CJXTip::setFloatTip(const std::string& text, Vec2, Rgb color) {
    m_queuedTips.push_back(
        addLabel(m_centre, kFont, text, {},
                 {.align = HAlign::Center, .box = {520, 50}, .color = color, .hidden = true}));
}

void CJXTip::TipFloatingAction() {
    if (!isHaveTip()) return;
    CJXLabelFont* tip = takeFirst(m_queuedTips);
    m_risingTips.push_back(tip);
    // It rises from the centre, or from just above the lines that stand there.
    tip->setPositionY(clearHeight(m_usedLabels, tip->getPositionY()));
    tip->setVisible(true);
    showBacking(tip);
    tip->run(act::sequence(riseAndFade(), act::call([this, tip] { std::erase(m_risingTips, tip); }),
                           act::removeSelf()));
}
