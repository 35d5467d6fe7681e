#pragma once

#include "home/friends/PlayerList.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The friends screen's tab of the gifts that friends have sent.
class CGiving : public Creatable<CGiving, CJXUpdateLayer> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// The gifts that can still be received today, and whether there are any to receive.
    void refreshResidualInfo();
    /// Only while the tab is shown.
    void refreshCurPageInfo(bool showWait);
    void refreshCellInfoLy(const MSG_PLAYER_BASE_DB& card) { m_list->showCard(card); }

private:
    struct Row {
        uint32_t giftIndex = 0;
        CJXLabelFont* age = nullptr;
        CJXLabelFont* amount = nullptr;
    };

    PlayerCell* _createBaseInfoLy(Row& row);
    static int64_t assign(Row& row, size_t place);
    static void OnReceiveBtnClick(const Row& row);
    static void OnReceiveSentBtnClick();

    PlayerList* m_list = nullptr;
    CJXLabelFont* m_giftsLeft = nullptr;
    CJXButton* m_receiveAll = nullptr;
    std::array<Row, PlayerList::kPageSize> m_rows;
};
