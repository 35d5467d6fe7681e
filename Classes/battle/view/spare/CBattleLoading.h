#pragma once

#include "framework/startup/CLogoFrame.h"
#include "ui/KitFwd.h"

/// A loading screen with a bar. The battle layer has a loader of its own, so nothing feeds this one.
class CBattleLoading : public Creatable<CBattleLoading, CLogoFrame> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned) override;
    void update(float dt) override;

private:
    ProgressBar* m_bar = nullptr;
    CJXLabelFont* m_percentLabel = nullptr;
};
