#pragma once

#include "ui/pictures/RewardCoding.h"
#include "ui/widgets/CJXButton.h"
#include "ui/widgets/CJXUpdateLayer.h"

class CJXLabelFont;

/// A reward with its count and name, placed by its centre. Gold shows as a heap that grows with the amount.
/// The owner gives the frame button its handlers.
class ItemIconFrame : public Creatable<ItemIconFrame, CJXUpdateLayer> {
public:
    bool init() override;

    /// For the reward that shows already only the count changes. An unknown one changes next to nothing.
    void refresh(RewardCode type, uint16_t id, int count);
    /// How refresh reads the type; General at first.
    void setSource(RewardSource source) { m_source = source; }
    CJXButton* getButton() const { return m_button; }

    static bool isHeroDebris(uint16_t item);

private:
    RewardType decode(RewardCode type) const;
    /// False for an unknown hero or item.
    bool showReward(RewardType type, uint16_t id, int count);
    void showGold(int amount);

    CJXButton* m_button = nullptr;
    Sprite* m_icon = nullptr;
    Sprite* m_fragmentMark = nullptr;
    CJXLabelFont* m_count = nullptr;
    CJXLabelFont* m_name = nullptr;
    uint8_t m_shownType = 0;
    uint16_t m_shownId = 0;
    RewardSource m_source = RewardSource::General;
};
