#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"

class CJXLabelFont;

/// Short feedback texts over everything. Centre tips and floating texts share three labels, and a fourth
/// replaces the oldest; floating tips wait in a queue and rise one by one.
class CJXTip : public Creatable<CJXTip, Layer> {
public:
    bool init() override;

    /// A line in the centre, below the older ones.
    void setText(const std::string& text, Rgb color);
    /// Takes the lines of the centre away at once. Floating texts and tips rise on.
    void clearCentreLines();
    /// Rises at once from a design position.
    void setFloatText(const std::string& text, Vec2 position, Rgb color);
    /// Queues a tip. It rises from the centre, whatever the position.
    void setFloatTip(const std::string& text, Vec2 position, Rgb color);
    bool isHaveTip() const { return !m_queuedTips.empty(); }
    /// How long the overlay lets one queued tip rise before it starts the next.
    static constexpr float kQueuePace = 0.6f;
    /// Starts the oldest queued tip.
    void TipFloatingAction();
    /// The picture of the dark plate under each line, which other notices over the game share.
    static constexpr std::string_view kPlatePicture = "new_ui/TipBacking.png";
    /// The dark plate that a line of this layer stands on; null before the line first showed.
    static const Node* plateOf(const CJXLabelFont* line);

private:
    void showLine(const std::string& text, Vec2 position, Rgb color, const Action& fade);
    void retire(CJXLabelFont* label);

    Node* m_centre = nullptr;
    std::vector<CJXLabelFont*> m_freeLabels;
    /// Oldest first, as are the queued tips.
    std::vector<CJXLabelFont*> m_usedLabels;
    std::vector<CJXLabelFont*> m_queuedTips;
    std::vector<CJXLabelFont*> m_risingTips;
};
