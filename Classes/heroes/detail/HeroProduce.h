#pragma once

#include <cstdint>

#include "ui/KitFwd.h"
#include "ui/frames/CMidCenterFrame.h"
#include "ui/popups/PopupKind.h"

struct T_HeroProducer;

/// Lists where a hero can be obtained, with a button that leads to each place.
class HeroProduce : public Creatable<HeroProduce, CMidCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::HeroSources;

    bool init() override;

    void refreshProduceByBaseID(uint16_t baseId);

private:
    /// A cell's route button is tagged with the source's place in the hero's list.
    void _refreshCellinfo(const T_HeroProducer& source, Node* cell, int index);
    void _onSelAcvtiveBtnClicked(uint16_t sourceKind);

    HeroIconBaseFrame* m_icon = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_fragments = nullptr;
    CJXTableView* m_list = nullptr;
};
