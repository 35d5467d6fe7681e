#pragma once

#include <vector>

#include "data/player/PlayerState.h"
#include "data/tables/rows/TextId.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The money tree, which turns diamonds into gold a few times a day. Uses in quick succession fill hearts
/// that each add a tenth to the gold, until a count-down ends.
class CGetGold : public Creatable<CGetGold, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::MoneyTree;

    bool init() override;

    /// Opens the pop-up. Until the server has told the tree's state in this login, it only asks for that,
    /// and the answer calls again.
    void showInfo();
    /// Takes the hearts of an answer, which tells the tree's state. A count-down that is running ignores the
    /// new seconds.
    void RefreshData(uint8_t usesToday, uint8_t hearts, int64_t seconds);

private:
    void buildTrade(Node* layer);
    void buildHearts(Node* layer);
    void _setInfo();
    void fillHearts(size_t count);
    void _scheTime();
    void showCountDown();
    void OnSureBtnClick();
    void offerRecharge(TextId reason);

    OncePerLogin m_stateTold;
    float m_multiplier = 1;
    int64_t m_heartSeconds = 0;  ///< 0 while no count-down runs

    std::vector<Sprite*> m_hearts;
    CJXLabelFont* m_usesLeft = nullptr;
    CJXLabelFont* m_cost = nullptr;
    CJXLabelFont* m_gold = nullptr;
    Node* m_heartTimer = nullptr;
    CJXLabelFont* m_countDown = nullptr;
};
