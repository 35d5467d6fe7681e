#pragma once

#include <functional>
#include <string>

#include "framework/patch/PatchList.h"
#include "ui/widgets/CJXUpdateLayer.h"

namespace engine {
struct HttpResponse;
}

/// Asks which resource patches exist for this client version and, once the player has agreed, downloads and
/// unpacks the missing ones behind a progress bar. Either way the login follows.
class CCurlResDown : public Creatable<CCurlResDown, CJXUpdateLayer> {
public:
    bool init() override;
    /// Showing the layer starts the downloads.
    void setUpdate(bool show, uint32_t arg) override;

    /// Starts the check.
    void postHttpVersion(const std::string& listAddress);
    /// The player declined an optional patch: logs in without it, now and at later checks.
    void skipUpdates();

private:
    using AnswerHandler = std::function<void(const HttpResponse&)>;

    void postHttpUrl(const std::string& address, AnswerHandler onAnswer);
    void smallVersionResUpdate(const std::string& listAddress);
    void requestPatchList(const std::string& listAddress);
    void onHttpSmallVersionResUpdateCompleted(const HttpResponse& response);
    void offerPatches();
    void continueToLogin();

    void postNextRequest();

    std::string m_strResPath;
    std::string m_smallVersion;  // the highest patch number installed
    PatchList m_patches;
    bool m_updatesEnabled = true;
};
