/*
 * Brings the game's files up to date before login. The server's patch list is fetched first; if it
 * names nothing new, login goes on, otherwise the player is asked. Showing the layer starts the
 * downloads one after another, polled by update(), and then all archives are unpacked and
 * committed together. m_patches holds what is still to be fetched and m_archives what waits for
 * unpacking. Success stores the new patch number and connects; a failed download or installation
 * ends in giveUp().
 */
#include "framework/patch/CCurlResDown.h"

#include <cerrno>
#include <cstring>

#include "data/tables/Text.h"
#include "data/tables/rows/Cells.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/config/XmlDownload.h"
#include "framework/login/CDownXML.h"
#include "framework/login/LoginProgress.h"
#include "framework/patch/CZipArchive.h"
#include "framework/patch/PatchDownload.h"
#include "framework/patch/PatchInstaller.h"
#include "framework/patch/PatchRepair.h"
#include "framework/platform/PlatformManager.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kPatchPromptTitle{40110};
constexpr TextId kPreparingDownload{40498};
constexpr TextId kUnpacking{40499};

constexpr int64_t kBytesPerKilobyte = 1024;
constexpr int kRemovalTries = 3;

}  // namespace

CCurlResDown::CCurlResDown() = default;
// Defined here, where PatchDownload is a complete type, as the unique_ptr that owns it needs for
// deletion.
CCurlResDown::~CCurlResDown() = default;

bool CCurlResDown::init() {
    if (!CJXUpdateLayer::init()) return false;
    logInfo("CCurlResDown::init");

    // Patched files take the place of packaged ones.
    m_strResPath = Files::writablePath() + g_strVer + "/";
    logInfo("m_strResPath:%s", m_strResPath.c_str());
    // Runs before the folder joins the search path, so no file is looked up there until the
    // recovery is done.
    recoverPatchFolder(m_strResPath, folderMoves());
    PatchRepair::watch(m_strResPath);
    Files::putSearchPathFirst(m_strResPath);
    CZipArchive::createDirectory(m_strResPath);

    constexpr Vec2 kPlace{320, 70};
    addPicture(this, "new_ui/LoadingBack.png", kPlace, {.scale = 0.8});
    m_bar = addProgressBar(this, "new_ui/LoadingBar.png", kPlace, {.scale = 0.8});
    m_label = addLabel(this, FontStyle::Text20, kPreparingDownload, kPlace);
    return true;
}

void CCurlResDown::setUpdate(bool show, uint32_t /*arg*/) {
    if (!show) return;
    // Showing the layer starts a fresh run, so nothing from an earlier one may be unpacked or
    // counted. The total is the sum of the pending sizes, against which all progress is measured.
    m_archives.clear();
    m_bytesDone = m_bytesListed = 0;
    for (const auto& [number, patch] : m_patches.pending) m_bytesListed += patch.size;
    m_bar->setPercentage(0);
    m_label->setString(kPreparingDownload);
    postNextRequest();
}

// ---- The check

void CCurlResDown::postHttpVersion(const std::string& listAddress) {
    // Once updates have been skipped, later checks go straight to login too.
    if (!m_updatesEnabled) {
        continueToLogin();
        return;
    }
    // Drops a waiting retry, which would otherwise send a second request beside this one.
    m_listRetry.cancel();
    m_patches = {};
    m_smallVersion = Settings::getString(kSmallVersionKey, kNoPatchNumber);
    logInfo("=========postHttpVersion url:%s", listAddress.c_str());
    requestPatchList(listAddress);
}

// The way in for retries: it leaves m_listRetry and the patch number read by postHttpVersion() as
// they are.
void CCurlResDown::smallVersionResUpdate(const std::string& listAddress) {
    logInfo("=========smallVersionResUpdate url:%s", listAddress.c_str());
    requestPatchList(listAddress);
}

void CCurlResDown::requestPatchList(const std::string& listAddress) {
    // The answer may arrive after the layer is gone; the weak handle then lets it be ignored.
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
        // The address is asked for when the retry runs, not now, so a change in the meantime is
        // picked up.
        m_listRetry.retry([this] { smallVersionResUpdate(PlatformManager::GetPatchPath()); });
        return;
    }
    m_listRetry.succeeded();

    const auto installed = static_cast<int>(leadingNumber(m_smallVersion));
    // The installed number goes to the parser along with the game version; what comes back as
    // pending decides between login and the prompt.
    m_patches = PatchList::parse(xml::readablePart(response.body), g_strVer, installed);
    if (m_patches.pending.empty()) {
        continueToLogin();
    } else {
        offerPatches();
    }
}

void CCurlResDown::offerPatches() {
    // Only the wording depends on the network. Nothing is downloaded here; that begins when the
    // layer is shown.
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
    if (!m_patches.pending.empty()) {
        // The entry stays in the pending list until its download is complete; HttpUrlCompleted()
        // takes it out and calls back here for the next.
        const auto& [number, patch] = *m_patches.pending.begin();
        return StartDown(patch.address, std::to_string(number));
    }

    // The delay lets the label be drawn before the unpacking holds up the frames.
    m_label->setString(kUnpacking);
    scheduleOnce("unpack", 0.1f, [this] { onEnterGame(); });
}

// Servers may keep every patch under one file name in a folder of its own, so the patch number leads the
// name.
void CCurlResDown::StartDown(const std::string& address, const std::string& patchNumber) {
    // Patch 12 at "res/patch.zip" is stored as "12-patch.zip". An address without a slash is used
    // whole, since npos + 1 wraps to 0. The name must stay the same between tries, or a partial
    // file would not be found again.
    m_strFilePath = m_strResPath + patchNumber + "-" + address.substr(address.rfind('/') + 1);
    logInfo("m_strFilePath:%s", m_strFilePath.c_str());
    // Used for the log only; the progress display asks the download itself.
    const int64_t resumedAt = m_bytesDone + PatchDownload::getLocalFileLength(m_strFilePath);
    logInfo("=========================SumNowDown bef:%f", static_cast<double>(m_bytesDone));
    logInfo("=========================SumNowDown atf:%f", static_cast<double>(resumedAt));
    m_download = std::make_unique<PatchDownload>(address, m_strFilePath);
    scheduleUpdate();
}

void CCurlResDown::update(float /*seconds*/) {
    // Kept in a local because the download object is already destroyed when the outcome is decided
    // below.
    const PatchDownload::State state = m_download->state();
    // Until the first bytes are there, the label keeps its preparing text.
    if (m_download->bytesPresent() > 0) showProgress(m_bytesDone + m_download->bytesPresent());
    if (state == PatchDownload::State::Running) return;

    // Must come before HttpUrlCompleted(), which may start the next download and schedule update()
    // again.
    unscheduleUpdate();
    // Empties m_download and destroys the finished download at the end of this statement, before a
    // new one can be put in its place. Its bytes become the base for the next file's progress.
    m_bytesDone += std::exchange(m_download, nullptr)->bytesPresent();
    state == PatchDownload::State::Complete ? HttpUrlCompleted() : giveUp();
}

void CCurlResDown::showProgress(int64_t bytes) {
    // The files can turn out larger than the list says; the cap keeps the bar and label from
    // passing the total. With 1536000 of 3072000 bytes the label reads "1500 kb / 3000 kb".
    bytes = std::min(bytes, m_bytesListed);
    m_bar->setPercentage(percentOf(static_cast<double>(bytes), static_cast<double>(m_bytesListed)));
    m_label->setString(
        formatString("%ld kb / %ld kb", bytes / kBytesPerKilobyte, m_bytesListed / kBytesPerKilobyte));
}

void CCurlResDown::HttpUrlCompleted() {
    const auto patch = m_patches.pending.begin();
    // The path and size are saved before the entry is erased and before postNextRequest() can
    // overwrite m_strFilePath with the next file's.
    m_archives.push_back({.path = m_strFilePath, .listedSize = patch->second.size});
    m_patches.pending.erase(patch);
    postNextRequest();
}

void CCurlResDown::onEnterGame() {
    if (!installArchives()) return giveUp();
    // Stored only after a successful installation, so after a failure the next check still reports
    // the old number.
    Settings::setString(kSmallVersionKey, std::to_string(m_patches.highestNumber));
    Settings::setString(kLastVersionKey, g_strVer);
    setShow(false, 0);
    gameManager().getDownXML()->startConnect();
}

// All or nothing: the stored patch number must tell what the folder holds.
bool CCurlResDown::installArchives() {
    // Takes the list out of the member, so no result leaves archives behind for a later run.
    const std::vector<Archive> archives = std::exchange(m_archives, {});
    PatchInstaller installer(m_strResPath, folderMoves());
    for (const Archive& archive : archives) {
        if (installer.unpack(archive.path, archive.listedSize)) continue;
        // A broken archive goes, or the next try would take it for a finished download. The sound ones
        // stay for that try.
        removeFile(archive.path);
        return false;
    }
    // Until the commit succeeds the archives stay on disk, so a failed one does not cost a new
    // download.
    if (!installer.commit(m_patches.highestNumber)) return false;
    PatchRepair::follow(m_strResPath);
    for (const Archive& archive : archives) removeFile(archive.path);
    return true;
}

// The dialog's Reconnect checks for patches again, and a download goes on where it stopped.
void CCurlResDown::giveUp() {
    logError("the patch could not be installed");
    setShow(false, 0);
    popups().openConnectFail(ConnectFailReason::LinkLost);
}

// Tries up to three times and logs each failure. The callers here carry on even if the file stays.
bool CCurlResDown::removeFile(const std::string& path) {
    for (int tries = 0; tries < kRemovalTries; ++tries) {
        if (std::remove(path.c_str()) == 0) return true;
        logError("remove: %s", std::strerror(errno));
    }
    return false;
}

// One object for the whole process, so the recovery in init() and every installer work with the
// same moves.
PatchFolderMoves& CCurlResDown::folderMoves() {
    static PatchFolderMoves moves;
    // A test's moves end with the process, whichever way the test ends.
    static const engine::lifetimes::Reset movesAnew{Lifetime::Process, [] { moves = {}; }};
    return moves;
}

void CCurlResDown::replace_all_distinct(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, and with an empty replacement the loop would
    // never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
