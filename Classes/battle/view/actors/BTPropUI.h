#pragma once

#include <cstdint>
#include <vector>

#include "battle/view/BattleView.h"
#include "battle/view/actors/HpBar.h"
#include "data/tables/rows/Codes.h"

struct T_PropInfo;

/// What a prop's view is made from, beside its table row.
struct PropPlacement {
    uint32_t id = 0;
    uint16_t baseId = 0;
    Vec2 position;    ///< a wall strip has the code of its side as x
    float delay = 0;  ///< seconds until it shows
};

enum class HpChange : uint8_t { Set = 0, Subtract = 1, Add = 2 };

/// A prop in the arena. The layer spans the arena, so that a whole wave's props can slide in as one.
class BTPropUI : public Creatable<BTPropUI, Layer> {
public:
    /// Fails for a base id that the table lacks.
    bool init(const PropPlacement& placement);

    PropKind getKind() const;
    int32_t getHp() const { return m_hp; }
    /// At 0 the view removes itself.
    void setHp(int32_t value, HpChange change, Vec2 hitPosition);
    void resetHpPos();
    /// Throws the prop's drops and leaves the arena.
    void remove();

    void byHitEffect(Vec2 hitPosition);
    void byHitAction();
    /// A hero has touched the prop, or was caught in its blast.
    void makeEffect(const Hero& hero);
    /// Does nothing to a prop of another kind.
    void SetPropOpacity(PropKind kind, uint8_t opacity);

private:
    float pictureScale() const;
    Vec2 targetPosition() const;
    Vec2 footPosition() const;
    Vec2 rimFacing(Vec2 point) const;

    void _start();
    void createWallStrip();
    void createTeleporter();
    void createResource();
    void addKindExtras();
    void addExtraSprite();
    void addBuffBadge();
    void showDamageStage(int32_t oldHp);
    void slash(Vec2 point);

    const T_PropInfo* m_row = nullptr;
    uint32_t m_id = 0;
    Vec2 m_position;
    int32_t m_hp = 0;

    std::vector<Node*> m_figures;  ///< whatever draws the prop
    Sprite* m_sprite = nullptr;    ///< null for particles and armatures
    Sprite* m_extraSprite = nullptr;
    HpBar m_hpBar;
};
