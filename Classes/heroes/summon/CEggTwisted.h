#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/effects/Armature.h"
#include "engine/effects/ParticleEmitter.h"
#include "net/protocol/PlayerRecords.h"
#include "net/protocol/ShopRecords.h"
#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

class SummonCell;

/// Presents what the summon eggs held: the egg hatches, the results appear one by one, and the best heroes of
/// a ten-draw step forward. An early touch skips to the end.
class CEggTwisted : public Creatable<CEggTwisted, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::SummonResults;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    bool onTouchBegan(const Touch& touch) override;

    /// The draw that the results come from: 1 or 10 eggs, as the shop asks for them (4 presents a first team
    /// and leads to the first battle), and what paid for them. "Draw again" asks for the same.
    void setDrawCount(uint8_t count, DrawCurrency currency = DrawCurrency::Diamonds) {
        m_draw = Draw{count};
        m_drawCurrency = currency;
    }
    void clearResults() { m_results.clear(); }
    void addItemID(const T_EggInfo& result);
    /// Tells the player that the pieces of this fragment now suffice, if they do.
    void setPatchBtnshow(uint16_t itemId);

private:
    enum class Draw : uint8_t { Single = 1, Four = 4, Ten = 10 };

    /// So many heroes of a ten-draw step forward, each with a pair of star sparkles of its own.
    static constexpr std::size_t kMostFeatured = 3;

    void buildButtons();
    void clear();

    void _callSingleEggEffect();
    void _callTenEggEffect();
    void _callFourEggEffect();
    void hatch(std::string_view movement, Vec2 at);
    void _callArmatureMovement() { m_egg->setVisible(false); }
    void _callEggToHeroIcon(std::size_t index);
    void _createItemPicture(std::size_t index);
    void presentAlone(const T_EggInfo& result);
    void presentInGrid(std::size_t index);
    void _callFiveStarHeroEft();
    void _callTenHeroBGEft(std::size_t place);
    void popIn(Sprite* star, int order, std::size_t sparklePair);
    void _callStarArmature(Sprite* star, std::size_t sparklePair);
    void _callOver();

    void showButtons(std::string_view currency, std::string_view price);
    void _setShareBtnShow(bool show);
    void _callHeroInfo();
    void _onShareBtnClicked() const;
    void _callContinue();
    void _callExit() { setShow(false, 0); }
    /// The button is only a notice.
    void _onpatchBtnClicked() const;

    Draw m_draw = Draw::Single;
    DrawCurrency m_drawCurrency = DrawCurrency::Diamonds;
    std::vector<T_EggInfo> m_results;
    std::size_t m_revealed = 0;
    std::vector<SummonCell*> m_featured;
    bool m_skipAllowed = true;

    CJXUpdateLayer* m_sky = nullptr;
    Armature* m_rays = nullptr;
    Node* m_cells = nullptr;
    Armature* m_egg = nullptr;
    Node* m_banner = nullptr;
    CJXLabelFont* m_name = nullptr;
    Node* m_bigStars = nullptr;
    std::array<std::array<Handle<ParticleEmitter>, 2>, kMostFeatured> m_sparkles;

    Node* m_buttons = nullptr;
    CJXButton* m_infoButton = nullptr;
    CJXButton* m_shareButton = nullptr;
    CJXButton* m_patchButton = nullptr;
    Sprite* m_currency = nullptr;
    CJXLabelFont* m_price = nullptr;
};
