#pragma once

#include "data/tables/rows/TextId.h"
#include "ui/KitFwd.h"
#include "ui/frames/CMidTipFrame.h"
#include "ui/popups/PopupKind.h"

/// The music and sound switches; in battle also the way out.
class CSetting_Sound : public Creatable<CSetting_Sound, CMidTipFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::SoundSettings;

    bool init() override;

    /// Chooses the buttons, before the pop-up is shown.
    void setEnterBattle(bool inBattle);

private:
    enum class Switch { Music = 0, Effects = 1 };

    CJXButton* addSwitch(Switch which, TextId caption);
    void _initSoundSwitchState();
    void OnSwitchBtnClicked(Switch which);
    void OnSureBtnClicked();
    void OnExitBattleBtnClicked();

    CJXButton* m_musicSwitch = nullptr;
    CJXButton* m_effectsSwitch = nullptr;
    CJXButton* m_okButton = nullptr;
    CJXButton* m_leaveButton = nullptr;
};
