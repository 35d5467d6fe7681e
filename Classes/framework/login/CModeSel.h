#pragma once

#include <string>

#include "framework/startup/CLogoFrame.h"

namespace engine {
class Armature;
}
class CJXLabelFont;
class CJXTableView;
class JXEditBox;

/// The screen on which the player starts the login and, when there are several, picks a server. The platform
/// login shows only a pulsing "start" picture; the developers' login types get a menu of ways to log in.
class CModeSel : public Creatable<CModeSel, CLogoFrame> {
public:
    enum class Mode { Device = 0, TypedDeviceId = 1, Platform = 2, BattleTest = 3 };

    bool init() override;
    void setUpdate(bool show, uint32_t arg) override;
    bool onTouchBegan(const Touch& touch) override;

    /// The screen takes touches only while the start picture shows.
    void SetEnterBtnVisible(bool visible);
    /// Offers the servers of the middle server's answer, whose names are each followed by '#'.
    void addSrvList(const std::string& names);

    void OnBgBtnClicked(Mode mode);
    void OnSureBtnClick();
    void OnCancelBtnClick();
    void OnChangeUserAgreementBtnClick();
    void OnAgreeBtnClick();
    void OnAccountMgBtnClicked() {}
    /// For an armature whose movement has completed: holds its last pose.
    static void _callMovementEvent(Armature& armature);

private:
    void createPlatformLogin();
    void createAgreementLine();
    void addModeButton(Mode mode, const char* picture, float y);
    void createDeviceIdEntry();
    void showDeviceIdEntry(bool show);
    void logInAsDevice(const std::string& loginId);

    void _callSeverEvent();
    void showServerList(bool show);
    void _createViewServer(const std::string& name);
    void _OnServerBtnClicked(int number);

    Sprite* m_background = nullptr;
    CJXLabelFont* m_title = nullptr;
    Node* m_modeLayer = nullptr;
    Sprite* m_startPicture = nullptr;   // only for the platform login
    Sprite* m_agreementTick = nullptr;  // only until the agreement has been accepted

    Node* m_deviceIdLayer = nullptr;
    JXEditBox* m_deviceIdBox = nullptr;

    Node* m_serverLayer = nullptr;
    CJXTableView* m_serverView = nullptr;
    int m_serverCount = 0;
    std::string m_serverNames;
};
