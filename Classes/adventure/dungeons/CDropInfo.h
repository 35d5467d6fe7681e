#pragma once

#include <cstdint>

#include "ui/KitFwd.h"
#include "ui/frames/CMidTipFrame.h"
#include "ui/popups/PopupKind.h"

/// Shows the first ten things that a dungeon can drop.
class CDropInfo : public Creatable<CDropInfo, CMidTipFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::DropInfo;

    bool init() override;

    void setDungeonId(uint16_t dungeonId);
    uint16_t getDungeonId() const { return m_wDungeonId; }

private:
    CJXLabelFont* m_title = nullptr;
    Node* m_grid = nullptr;
    uint16_t m_wDungeonId = 0;
};
