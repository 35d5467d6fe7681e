#pragma once

#include "framework/Prelude.h"

/// Base of every screen, pop-up and composite panel: showing or hiding it also refreshes it.
class CJXUpdateLayer : public Creatable<CJXUpdateLayer, Layer> {
public:
    /// Changes the visibility and calls setUpdate; nothing happens when the visibility is already so.
    /// `arg` (a tab, a mode, an id) means what the subclass's setUpdate makes of it.
    virtual void setShow(bool show, unsigned arg = 0);
    /// Where a subclass refreshes itself on being shown, and cleans up on being hidden.
    virtual void setUpdate(bool /*show*/, unsigned /*arg*/) {}
    /// Where a subclass plays its animation of coming or going.
    virtual void setShowAction(bool /*show*/) {}
    /// When on, the layer's own touch input follows its visibility, from the next change on.
    virtual void setStateEnabled(bool on) { m_touchFollowsVisibility = on; }

    void onEnter() override;
    void onExit() override;

private:
    bool m_touchFollowsVisibility = false;
};
