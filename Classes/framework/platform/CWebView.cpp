#include "framework/platform/CWebView.h"

#include "host/Host.h"
#include "host/HostBridge.h"
#include "ui/layout/CJXResolution.h"

namespace {

/// Drops the fraction. The factors come from the host and may be anything.
int wholePixels(float value) {
    constexpr float kLimit = 1e6f;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

void CWebView::showWebView(const std::string& url, float x, float y, float width, float height) {
    setVisible(true);
    Host* host = Host::current();
    if (!host) return;

    // The host measures down from the top of the screen.
    const Vec2 margin = CJXResolution::Instance()->getOffset();
    host->displayWebView({.x = wholePixels((margin.x + x) * g_fWidthPixels),
                          .y = wholePixels((kDesignSize.height - y + margin.y) * g_fHeightPixels),
                          .width = wholePixels(width * g_fWidthPixels),
                          .height = wholePixels(height * g_fHeightPixels)});
    host->updateURL(url);
}

void CWebView::updateURL(const std::string& url) {
    if (Host* host = Host::current()) host->updateURL(url);
}

void CWebView::removeWebView() {
    logInfo("CWebView::removeWebView");
    if (Host* host = Host::current()) host->removeWebView();
}
