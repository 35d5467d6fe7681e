#pragma once

#include "framework/Prelude.h"
#include "shop/store/ShopTab.h"
#include "ui/KitFwd.h"

/// The shop's first tab: three summon eggs, the wait for the free draw, and the draws until a rare hero is
/// sure.
class EggShop : public Creatable<EggShop, Node> {
public:
    bool init();

    /// Sends the draw, or tells the player what is lacking.
    void summon(EggKind kind);

    /// 0 makes the single diamond egg free.
    void showFreeDrawIn(int64_t seconds);
    /// As the player's model counts them.
    void showDrawsUntilGuaranteed();
    void showFriendshipPoints();

    /// Flies the eggs in. The shop opens without it.
    void _callEggSceneAppearAct();

private:
    void _createEggFace(Node* face);
    CJXButton* addEgg(Node* face, std::string_view picture, Vec2 at, EggKind kind);
    void buildFreeDrawTitle(Node* face);
    void _OnShopEggClick(EggKind kind);
    bool requirePrice(EggKind kind) const;

    bool m_freeDrawReady = true;

    CJXButton* m_friendshipEgg = nullptr;
    CJXButton* m_diamondEgg = nullptr;
    CJXButton* m_tenEggs = nullptr;
    CJXLabelFont* m_tenPrice = nullptr;
    CJXLabelFont* m_friendshipPoints = nullptr;

    Sprite* m_drawsLeftBanner = nullptr;
    CJXLabelFont* m_drawsLeft = nullptr;
    Sprite* m_guaranteedBanner = nullptr;

    Node* m_freeDrawTitle = nullptr;
    Node* m_waiting = nullptr;
    CJXLabelFont* m_countDown = nullptr;
    CJXLabelFont* m_freeNow = nullptr;
};
