// Stands in for the phone's host application and its platform services. It logs in a made-up account
// and takes note of purchases, shares, notifications, web pages and crash reports; a web page or the
// account transfer shows as a short notice over the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/Host.h"

namespace desktop {

class DesktopHost final : public Host {
public:
    // Becomes the library's host for as long as it lives.
    DesktopHost();
    ~DesktopHost() override;

    // Sends the library the events that have come due. Once a frame.
    void deliverEvents();
    // Has the next frame send an event.
    void post(std::string event, std::string value = {});
    // The platform's logins from now on are this account's, as when the player has switched accounts in
    // the platform's login view.
    void logInAs(std::string account) { m_account = std::move(account); }

    // Every call that the library made by that name, oldest first. The crash-report and web-view calls
    // are noted under their functions' names.
    std::vector<HostEvent> received(std::string_view name) const;

    // Stands in for the store: gets the server's order id when the player pays.
    std::function<void(const std::string& orderId)> onPurchase;

    std::optional<std::string> onSynEventMsg(const HostEvent& event) override;
    bool onAsynEventMsg(const HostEvent& event) override;
    void onEventMsg(const std::string& first, const std::string& second) override;
    void initCrashReport(const std::string& appKey, const std::string& channel) override;
    void setCrashUserInfo(const std::string& userInfo) override;
    void reportException(int kind, const std::string& reason, const std::string& trace) override;
    void displayWebView(const PixelRect& area) override;
    void updateURL(const std::string& url) override;
    void removeWebView() override;

private:
    struct Outgoing {
        std::string event;
        std::string value;
    };

    void announceServices();

    std::string m_account = "player";
    std::vector<HostEvent> m_received;
    std::vector<Outgoing> m_outgoing;
};

}  // namespace desktop
