#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

/// What every screen is laid out for.
inline constexpr Size kDesignSize{640, 960};
inline constexpr Vec2 kDesignCenter = kDesignSize.center();

/// Stretches the design area along one axis to the shape of the screen, and keeps the margin by which the
/// 640 x 960 area must move to stay centred. Adapted at launch and again at a re-login, it is kept for the
/// whole process, so that what a logout leaves on screen keeps its margin.
class CJXResolution : public Singleton<CJXResolution, Lifetime::Process> {
public:
    /// Adapts to the display, and tells it the new design size.
    bool init();

    Size getDesignSize() const { return m_designSize; }
    /// Half of what was added; 0 on one axis at least.
    Vec2 getOffset() const { return m_designSize.center() - kDesignCenter; }
    /// Moves a layer that was built for 640 x 960 to the middle of the screen.
    void centerMainLayer(Node* layer) const;

private:
    Size m_designSize = kDesignSize;
};
