#pragma once

#include <array>
#include <optional>
#include <string>

// What every call to the host carries: the event's name and six arguments, unused ones empty.
struct HostEvent {
    std::string name;
    std::array<std::string, 6> arguments;
};

// A rectangle in screen pixels, measured from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The application that loads the library, as the library sees it. It owns the publisher's platform
// SDK, the crash-report SDK and the native web view, and answers through ReEventMsg (HostBridge.h).
// Every call is made on the main thread.
class Host {
public:
    virtual ~Host() = default;

    // The host that the library talks to, or null while there is none. Not owned.
    static Host* current();
    static void install(Host* host);

    // The host's answer; nothing when the event could not be delivered.
    virtual std::optional<std::string> onSynEventMsg(const HostEvent& event) = 0;
    // False when the event could not be delivered.
    virtual bool onAsynEventMsg(const HostEvent& event) = 0;
    virtual void onEventMsg(const std::string& first, const std::string& second) = 0;

    virtual void initCrashReport(const std::string& appKey, const std::string& channel) = 0;
    virtual void setCrashUserInfo(const std::string& userInfo) = 0;
    virtual void reportException(int kind, const std::string& reason, const std::string& trace) = 0;

    virtual void displayWebView(const PixelRect& area) = 0;
    virtual void updateURL(const std::string& url) = 0;
    virtual void removeWebView() = 0;
};
