#include "framework/patch/CCurlResDown.h"

#include "data/tables/Text.h"
#include "data/tables/rows/Cells.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/config/XmlDownload.h"
#include "framework/login/CDownXML.h"
#include "framework/login/LoginProgress.h"
#include "framework/platform/PlatformManager.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {
constexpr TextId kPatchPromptTitle{40110};
}

bool CCurlResDown::init() {
    if (!CJXUpdateLayer::init()) return false;
    logInfo("CCurlResDown::init");

    // Patched files take the place of packaged ones.
    m_strResPath = Files::writablePath() + g_strVer + "/";
    logInfo("m_strResPath:%s", m_strResPath.c_str());
    Files::putSearchPathFirst(m_strResPath);
    // TODO: create the folder, the progress bar and its label.
    return true;
}

void CCurlResDown::setUpdate(bool show, uint32_t /*arg*/) {
    if (show) postNextRequest();
}

// ---- The check

void CCurlResDown::postHttpVersion(const std::string& listAddress) {
    if (!m_updatesEnabled) {
        continueToLogin();
        return;
    }
    m_patches = {};
    m_smallVersion = Settings::getString(kSmallVersionKey, "0");
    logInfo("=========postHttpVersion url:%s", listAddress.c_str());
    requestPatchList(listAddress);
}

void CCurlResDown::smallVersionResUpdate(const std::string& listAddress) {
    logInfo("=========smallVersionResUpdate url:%s", listAddress.c_str());
    requestPatchList(listAddress);
}

void CCurlResDown::requestPatchList(const std::string& listAddress) {
    postHttpUrl(listAddress, [layer = WeakHandle<CCurlResDown>(this)](const HttpResponse& response) {
        if (layer) layer->onHttpSmallVersionResUpdateCompleted(response);
    });
}

void CCurlResDown::postHttpUrl(const std::string& address, AnswerHandler onAnswer) {
    HttpClient::instance().send({.method = HttpMethod::Post,
                                 .url = address,
                                 .headers = {"Content-Type: application/json; charset=utf-8"},
                                 .body = "version=" + m_smallVersion,
                                 .onAnswer = std::move(onAnswer)});
}

void CCurlResDown::onHttpSmallVersionResUpdateCompleted(const HttpResponse& response) {
    if (!response.succeeded) {
        logError("response failed:SmallVersionResUpdateCompleted");
        logError("error buffer: %s", response.error.c_str());
    }
    // A server without patches answers with a line feed.
    if (!response.succeeded || response.body.empty()) {
        smallVersionResUpdate(PlatformManager::GetPatchPath());
        return;
    }

    const auto installed = static_cast<int>(leadingNumber(m_smallVersion));
    m_patches = PatchList::parse(xml::readablePart(response.body), g_strVer, installed);
    if (m_patches.pending.empty()) {
        continueToLogin();
    } else {
        offerPatches();
    }
}

void CCurlResDown::offerPatches() {
    const bool onWifi = platform().account().networkType == "wifi";
    popups().openCommonTip(onWifi ? "检测到更新文件，是否确认下载？" : "非wifi环境下，是否确认更新？",
                           textOf(kPatchPromptTitle), TipType::PatchPrompt);
}

void CCurlResDown::skipUpdates() {
    m_updatesEnabled = false;
    continueToLogin();
}

void CCurlResDown::continueToLogin() {
    showLoginProgress(LoginProgress::Connecting);
    gameManager().getDownXML()->startConnect();
}

// ---- The downloads

void CCurlResDown::postNextRequest() {
    // TODO: download the pending patches, unpack them into m_strResPath, then log in.
}
