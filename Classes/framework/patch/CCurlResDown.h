#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/patch/PatchInstaller.h"
#include "framework/patch/PatchList.h"
#include "framework/util/PacedRetry.h"
#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

class PatchDownload;

namespace engine {
struct HttpResponse;
}

/// Asks which resource patches exist for this client version and, once the player has agreed, downloads and
/// unpacks the missing ones behind a progress bar. Either way the login follows.
class CCurlResDown : public Creatable<CCurlResDown, CJXUpdateLayer> {
public:
    CCurlResDown();
    ~CCurlResDown() override;

    bool init() override;
    /// Polls the download.
    void update(float seconds) override;
    /// Showing the layer starts the downloads.
    void setUpdate(bool show, uint32_t arg) override;

    /// Starts the check.
    void postHttpVersion(const std::string& listAddress);
    /// The player declined an optional patch: logs in without it, now and at later checks.
    void skipUpdates();

    /// How the patch runs move and remove folders. A test puts in moves that fail.
    static PatchFolderMoves& folderMoves();

    /// Replaces every occurrence, without looking into what it has put in.
    static void replace_all_distinct(std::string& text, std::string_view from, std::string_view to);

private:
    using AnswerHandler = std::function<void(const HttpResponse&)>;

    void postHttpUrl(const std::string& address, AnswerHandler onAnswer);
    void smallVersionResUpdate(const std::string& listAddress);
    void requestPatchList(const std::string& listAddress);
    void onHttpSmallVersionResUpdateCompleted(const HttpResponse& response);
    void offerPatches();
    void continueToLogin();

    void postNextRequest();
    void StartDown(const std::string& address, const std::string& patchNumber);
    void HttpUrlCompleted();
    void showProgress(int64_t bytes);
    void onEnterGame();
    bool installArchives();
    void giveUp();
    static bool removeFile(const std::string& path);

    ProgressBar* m_bar = nullptr;
    CJXLabelFont* m_label = nullptr;

    std::string m_strResPath;
    std::string m_smallVersion;  // the highest patch number installed
    PatchList m_patches;
    bool m_updatesEnabled = true;
    PacedRetry m_listRetry;

    std::unique_ptr<PatchDownload> m_download;
    std::string m_strFilePath;  // of that download
    struct Archive {
        std::string path;
        int64_t listedSize = 0;  // in the patch list
    };
    std::vector<Archive> m_archives;  // downloaded, in the order of their patches
    int64_t m_bytesDone = 0;          // of those
    int64_t m_bytesListed = 0;
};
