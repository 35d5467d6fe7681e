#pragma once

#include <jni.h>

#include "host/Host.h"

/// The Android application as the library's host. host/README.md lists the Java methods that it calls.
class JniHost : public Host {
public:
    explicit JniHost(JavaVM* machine) : m_machine(machine) {}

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
    /// The calling thread's environment. The main thread is one of Java's, so it has one.
    JNIEnv* env() const;

    JavaVM* m_machine;
};
