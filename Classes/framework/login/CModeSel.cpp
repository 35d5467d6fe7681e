/*
 * Shows the login choices for the current g_LoginType and then the list of servers. A platform
 * login waits for a touch and calls the platform's Login(), while a device login stores its id and
 * goes straight to the list. addSrvList() fills that list, from its argument for a platform login
 * and from kDeveloperServers otherwise. Picking a server sets its number and moves on to the
 * GameInfo scene. The mode buttons, the device id entry and the server list are layers that take
 * each other's place.
 */
#include "framework/login/CModeSel.h"

#include "engine/effects/Armature.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/audio/Sound.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "ui/Kit.h"
#include "ui/widgets/JXEditBox.h"

namespace {

constexpr std::string_view kAgreementKey = "UserAgreement";

constexpr TextId kIAcceptTheAgreement{40884};
constexpr TextId kUserAgreement{40887};
constexpr TextId kAcceptTheAgreementFirst{40888};

constexpr Rgb kAgreementColor{255, 222, 115};
constexpr Scale kWideButton{1.5, 1};
constexpr int kBackgroundTag = 99;
constexpr int kAgreementPageTag = 101;

constexpr const char* kDeviceIdHint = "点击输入设备ID";
constexpr uint32_t kMaxDeviceIdLength = 32;

/// By CModeSel::Mode.
constexpr std::array kModeCaptions{"正常模式登陆", "自定义设备ID登陆", "Koravel通行证登陆", "战斗模式"};
/// What a device login may choose from, in the order of the address table's alternatives.
constexpr std::array kDeveloperServers{"Koravel_测试1服", "Koravel_测试2服", "Jaxtor服务器", "内网服务器"};

void logInAtPlatform() {
    CMidAddressManager* middleServers = CMidAddressManager::Instance();
    // The account goes to a middle server, so without any address this press just starts the
    // download, and a later one logs in.
    if (middleServers->getAddresses().empty()) {
        logError("Download midsrv.xml Fail!");
        middleServers->Init();
    } else {
        platform().Login();
    }
}

}  // namespace

// ---- Layout

bool CModeSel::init() {
    if (!CLogoFrame::init()) return false;
    logInfo("CModeSel::init");

    m_background = addPicture(this, "new_ui/FrienUi_BG.png", {320, 480}, {.tag = kBackgroundTag});
    m_title = addLabel(this, FontStyle::Outline30, "请选择登陆模式", {320, 670});
    m_modeLayer = addGroup(this);
    m_serverLayer = addGroup(this, {}, {.hidden = true});

    switch (g_LoginType) {
        case LoginType::Platform: createPlatformLogin(); break;
        case LoginType::DeviceId:
            m_title->setString("Pandemora");
            addModeButton(Mode::Device, "new_ui/BtnBg_14.png", 495);
            break;
        case LoginType::DeviceMac:
            for (const Mode mode : {Mode::Device, Mode::TypedDeviceId, Mode::Platform, Mode::BattleTest}) {
                // The mode's value sets the height: value 0 would sit at y 560, value 2 at 560 -
                // 150 = 410.
                addModeButton(mode, "new_ui/btn_13.png", 560 - 75 * static_cast<float>(mode));
            }
            break;
    }
    // Built for each login type, even where no button opens it, because setUpdate() relies on
    // m_deviceIdBox being there.
    createDeviceIdEntry();
    m_serverView = addList(m_serverLayer, {120, 320}, {.cell = {490, 80}, .view = {490, 320}});
    return true;
}

void CModeSel::createPlatformLogin() {
    m_title->setString("");
    m_background->setVisible(false);
    // Exists only for a platform login; with the other types SetEnterBtnVisible() finds
    // m_startPicture null and does nothing.
    m_startPicture = addPicture(this, "new_ui/BeginGameIcon.png", {310, 110}, {.hidden = true});
    // Once the agreement is stored, m_agreementTick stays null, and onTouchBegan() reads that as
    // accepted.
    if (!Settings::getBool(kAgreementKey)) createAgreementLine();

    addButton(this, "Public/btn_25.png", {440, 920},
              {.caption = kUserAgreement,
               .captionAt = {0, 2},
               .font = FontStyle::Outline25,
               .onClick = [this] { OnAgreeBtnClick(); },
               .pin = {Pin::Near, Pin::Center},
               .silent = true,
               .tag = kAgreementPageTag})
        ->setColor(kAgreementColor);
}

void CModeSel::createAgreementLine() {
    addButton(
        this, "Public/btn_28.png", {260, 30},
        {.event = TouchEvent::Click, .onClick = [this] { OnChangeUserAgreementBtnClick(); }, .silent = true});
    m_agreementTick = addPicture(this, "Public/Tick_Icon.png", {260, 30}, {.scale = 0.8});
    addLabel(this, FontStyle::Outline20, kIAcceptTheAgreement, {490, 30},
             {.box = {400, 50}, .color = kAgreementColor, .valign = VAlign::Center});
}

void CModeSel::addModeButton(Mode mode, const char* picture, float y) {
    CJXButton* button = addButton(m_modeLayer, picture, {320, y},
                                  {.onClick = [this, mode] { OnBgBtnClicked(mode); },
                                   .scale = kWideButton,
                                   .silent = true,
                                   .tag = static_cast<int>(mode)});
    // The label inherits the button's width factor of 1.5, so it is scaled by 1 / 1.5 to keep its
    // letters in shape.
    addLabel(button, FontStyle::Outline32, kModeCaptions[static_cast<std::size_t>(mode)], {},
             {.scale = {1 / kWideButton.x, 1}});
}

void CModeSel::createDeviceIdEntry() {
    m_deviceIdLayer = addGroup(this, {}, {.hidden = true});
    addLabel(m_deviceIdLayer, FontStyle::Outline32, "请自定义设备ID:", {295, 540}, {.color = colors::kGold});

    const auto addChoice = [this](const char* picture, const char* caption, float x,
                                  std::function<void()> onClick) {
        addButton(m_deviceIdLayer, picture, {x, 345},
                  {.caption = caption,
                   .captionAt = {2, 1},
                   .font = FontStyle::Text22,
                   .onClick = std::move(onClick),
                   .silent = true});
    };
    addChoice("new_ui/btn_5.png", "取  消", 220, [this] { OnCancelBtnClick(); });
    addChoice("new_ui/btn_6.png", "确  定", 420, [this] { OnSureBtnClick(); });

    Sprite* field = addPicture(m_deviceIdLayer, "new_ui/FreSearchBg.png", {320, 470}, {.scale = 1.3});
    constexpr Size kBox{330, 30};
    // The field's scale of 1.3 applies to the box too; 1.3 * 0.77 is about 1, which brings the box
    // back to its own size.
    m_deviceIdBox = addNode(field, JXEditBox::create(kBox.width, kBox.height, 15, 0, 0),
                            field->getContentCenter() - kBox.center(), {.scale = 0.77});
    m_deviceIdBox->SetEditEnable(false);
    m_deviceIdBox->setDefaultText(kDeviceIdHint);
    m_deviceIdBox->SetDefaultTextColor(colors::kGray);
    m_deviceIdBox->SetInputTextColor(colors::kGreen);
    m_deviceIdBox->SetCursorColor(colors::kWhite);
    m_deviceIdBox->setInputMaxLength(kMaxDeviceIdLength);
}

void CModeSel::setUpdate(bool show, uint32_t /*arg*/) {
    if (!show) {
        m_deviceIdBox->SetEditEnable(false);
        return;
    }
    heroPicture()->setOpacity(100);
    heroPicture()->run(act::sequence(act::fadeIn(1), act::call([this] {
                                         // An SDK that logs in unasked may have got further by now.
                                         if (isVisible() && !m_serverLayer->isVisible())
                                             SetEnterBtnVisible(true);
                                     })));
}

void CModeSel::_callMovementEvent(Armature& armature) {
    armature.pause();
}

// ---- The platform login

void CModeSel::SetEnterBtnVisible(bool visible) {
    if (!m_startPicture) return;
    setTouchEnabled(visible);
    m_startPicture->setVisible(visible);
    // Ends the earlier pulse before a new one starts; otherwise a second call with true would
    // leave two endless scalings on one picture.
    m_startPicture->stopAllActions();
    if (visible)
        m_startPicture->run(act::forever(act::sequence(act::scaleTo(1.5f, 1.1f), act::scaleTo(1.5f, 1))));
}

bool CModeSel::onTouchBegan(const Touch& /*touch*/) {
    // No tick picture means that the agreement was stored before this screen was built, a hidden
    // tick stops the login with a tip, and a visible one is stored as acceptance. The touch
    // position plays no part.
    if (m_agreementTick) {
        if (!m_agreementTick->isVisible()) {
            showScreenTip(kAcceptTheAgreementFirst, colors::kRed);
            return true;
        }
        Settings::setBool(kAgreementKey, true);
    }
    logInfo("CModeSel::onTouchBegan1");
    logInfo("CModeSel::onTouchBegan2");
    platform().Login();
    logInfo("CModeSel::onTouchBegan3");
    return true;
}

void CModeSel::OnChangeUserAgreementBtnClick() {
    // Until a touch gets through onTouchBegan(), the tick's visibility is the only record of the
    // choice.
    m_agreementTick->setVisible(!m_agreementTick->isVisible());
}

void CModeSel::OnAgreeBtnClick() {
    platform().OpenWeb(std::string(build_settings::kPublisherSite) + "/userAgreement.html");
}

// ---- The developers' logins

void CModeSel::OnBgBtnClicked(Mode mode) {
    playSound(MusicID::MainButton);
    switch (mode) {
        case Mode::Device: logInAsDevice(g_strMac); break;
        case Mode::TypedDeviceId: showDeviceIdEntry(true); break;
        case Mode::Platform: logInAtPlatform(); break;
        case Mode::BattleTest: gameManager().initBattleTest(); break;
    }
}

// Swaps the mode buttons for the id entry and back, and lets the box take text only while the
// entry shows.
void CModeSel::showDeviceIdEntry(bool show) {
    m_modeLayer->setVisible(!show);
    m_deviceIdLayer->setVisible(show);
    m_deviceIdBox->SetEditEnable(show);
}

void CModeSel::OnSureBtnClick() {
    playSound(MusicID::MainButton);
    const std::string deviceId = m_deviceIdBox->GetText();
    // The hint counts as no input, so it is not taken for an id when the box returns it as its
    // text.
    if (deviceId.empty() || deviceId == kDeviceIdHint) {
        showScreenTip("请输入设备ID");
    } else if (deviceId.find(' ') != std::string::npos) {
        // One space anywhere is enough: "ab 12" ends here, while "ab12" goes through.
        showScreenTip("输入内容含非法字符");
    } else {
        // Must come before the login: it brings the mode buttons back, and logInAsDevice() hides
        // them again when it opens the server list. The other way round they would show together
        // with the list.
        showDeviceIdEntry(false);
        logInAsDevice(deviceId);
    }
}

void CModeSel::OnCancelBtnClick() {
    playSound(MusicID::MainButton);
    showDeviceIdEntry(false);
}

void CModeSel::logInAsDevice(const std::string& loginId) {
    // Kept for the login request, which CDownXML sends once a server has been chosen.
    gameManager().session().loginId = loginId;
    addSrvList("");
}

// ---- The choice of a server

void CModeSel::addSrvList(const std::string& names) {
    m_serverNames = names;
    // Two touches can start two logins, and each brings the list.
    m_serverView->updateContent({});
    // Numbering has to restart with the emptied list, or after a list of four the first server of
    // the next one would get 5 instead of 1.
    m_serverCount = 0;
    _callSeverEvent();
}

void CModeSel::_callSeverEvent() {
    m_background->setVisible(true);
    m_modeLayer->setVisible(false);
    m_title->setString("请选择服务器");
    showServerList(true);

    if (g_LoginType != LoginType::Platform) {
        for (const char* name : kDeveloperServers) _createViewServer(name);
        return;
    }
    CGameManager::UrlPieces names;
    CGameManager::getShearURL(m_serverNames, '#', names);
    for (const auto& [number, name] : names) _createViewServer(name);
    // Without names the list stays empty, and only the log tells why.
    if (names.empty()) logError("config url is empty!");
}

void CModeSel::showServerList(bool show) {
    m_serverLayer->setVisible(show);
    m_serverView->setTouchEnabled(show);
}

void CModeSel::_createViewServer(const std::string& name) {
    // Counts from 1 in the order of creation. The same value identifies the cell, tags the button
    // and goes to setUrlid(), so the third name gives 3.
    const int number = ++m_serverCount;
    m_serverView->push_back(number);
    // The cell has to be in the list before its content node can be asked for.
    Node* cell = m_serverView->getCellContent(number);
    addButton(cell, "new_ui/btn_13.png", {200, 40},
              {.inList = true,
               .onClick = [this, number] { _OnServerBtnClicked(number); },
               .scale = kWideButton,
               .silent = true,
               .tag = number});
    addLabel(cell, FontStyle::Outline28, name, {220, 40});
    addPicture(cell, "new_ui/RadioBG.png", {70, 40});
    addPicture(cell, "new_ui/Radio.png", {70, 40});
}

void CModeSel::_OnServerBtnClicked(int number) {
    gameManager().setUrlid(static_cast<uint32_t>(number));
    // The list goes away before the scene is changed, so that a second server cannot be picked
    // meanwhile.
    showServerList(false);
    gameManager().runScene(E_Scene_State::GameInfo);
}
