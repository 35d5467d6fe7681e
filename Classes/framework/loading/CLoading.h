#pragma once

#include "framework/startup/CLogoFrame.h"

class CJXLabelFont;

/// The loading screen: runs one loading step a frame, then sends the player on to the opening cartoon,
/// the starting-pet choice or the main menu.
class CLoading : public Creatable<CLoading, CLogoFrame> {
public:
    bool init() override;
    void update(float dt) override;
    void setUpdate(bool show, unsigned arg) override;

private:
    void showProgress(float progress);
    void finish();

    ProgressBar* m_bar = nullptr;
    CJXLabelFont* m_percentage = nullptr;
};
