#pragma once

#include "ui/frames/CMidTipFrame.h"

class CJXLabelFont;

/// Asks whether to quit the game, where the host has no exit view of its own.
class CStateCenter_ExitGame : public Creatable<CStateCenter_ExitGame, CMidTipFrame> {
public:
    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

private:
    void OnSureBtnClick();
    void OnCancelBtnClick();

    CJXLabelFont* m_title = nullptr;
    CJXLabelFont* m_message = nullptr;
};
