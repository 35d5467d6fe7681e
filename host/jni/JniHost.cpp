/*
 * Forwards the library's events, crash reports and web view requests to Java methods found by name
 * and signature at each call. Every forwarding method opens a JavaCall on the current thread's
 * environment, converts its arguments inside it and lets it free them on return. Events and crash
 * reports go to static methods, while web view requests first ask the host class for the activity
 * and then call that object.
 */
#include "host/jni/JniHost.h"

#include "engine/services/Log.h"
#include "host/HostBridge.h"
#include "host/jni/JavaCall.h"

using engine::logError;
using engine::logInfo;

namespace {

/// The class that declares the native methods of JniExports.cpp.
constexpr const char* kActivityClass = "com/pandemora/game/PandemoraActivity";

// These signatures must match the Java declarations exactly, since a mismatch makes the lookup
// fail and the call return false.
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";

// The name takes index 0 and the arguments follow in order. The array belongs to the caller's
// frame, so it lasts as long as the caller's `java`.
jobjectArray blockOf(JavaCall& java, const HostEvent& event) {
    std::vector<std::string> texts{event.name};
    texts.insert(texts.end(), event.arguments.begin(), event.arguments.end());
    return java.toJava(texts);
}

/// Null when the host has none to give.
jobject activityOf(JavaCall& java) {
    const jobject activity =
        java.askStatic(strClassName, "getJavaActivity", "()Ljava/lang/Object;").value_or(nullptr);
    if (activity) logInfo("3.CallStaticObjectMethod!");
    return activity;
}

// `called` is the result of `JavaCall::call`: false when the lookup fails or the method throws.
void logWebViewCall(const char* method, bool called) {
    if (called) {
        logInfo("4.Find %s!", method);
    } else {
        logError("jni:%s 函数不存在", method);
    }
}

}  // namespace

// An environment belongs to one thread, so it is asked for at each call and not stored. A thread
// that is not attached to the virtual machine would get null here.
JNIEnv* JniHost::env() const {
    void* environment = nullptr;
    m_machine->GetEnv(&environment, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(environment);
}

// ---- Events

std::optional<std::string> JniHost::onSynEventMsg(const HostEvent& event) {
    JavaCall java(env());
    const auto answer = java.askStatic(strClassName, "onSynEventMsg",
                                       "([Ljava/lang/String;)Ljava/lang/String;", blockOf(java, event));
    // Nothing means that the call failed; a Java null is an answer and becomes an empty text in
    // the next line.
    if (!answer) return std::nullopt;
    return java.fromJava(*answer);
}

bool JniHost::onAsynEventMsg(const HostEvent& event) {
    JavaCall java(env());
    return java.callStatic(strClassName, "onAsynEventMsg", "([Ljava/lang/String;)V", blockOf(java, event));
}

void JniHost::onEventMsg(const std::string& first, const std::string& second) {
    JavaCall java(env());
    // This goes to the fixed activity class, so it does not depend on `setPackageName` having run.
    java.callStatic(kActivityClass, "onEventMsg", kTwoTexts, java.toJava(first), java.toJava(second));
}

// ---- The crash-report SDK

void JniHost::initCrashReport(const std::string& appKey, const std::string& channel) {
    JavaCall java(env());
    java.callStatic(strClassName, "initCrashReport", kTwoTexts, java.toJava(appKey), java.toJava(channel));
}

void JniHost::setCrashUserInfo(const std::string& userInfo) {
    JavaCall java(env());
    java.callStatic(strClassName, "setCrashUserInfo", kOneText, java.toJava(userInfo));
}

void JniHost::reportException(int kind, const std::string& reason, const std::string& trace) {
    JavaCall java(env());
    java.callStatic(strClassName, "reportException", "(ILjava/lang/String;Ljava/lang/String;)V", jint{kind},
                    java.toJava(reason), java.toJava(trace));
}

// ---- The web view

void JniHost::displayWebView(const PixelRect& area) {
    JavaCall java(env());
    // The activity is a local reference in this `java`, so the same object must make the call on
    // it. Without an activity the request is dropped and no result is logged.
    if (const jobject activity = activityOf(java)) {
        logWebViewCall("displayWebView", java.call(activity, "displayWebView", "(IIII)V", area.x, area.y,
                                                   area.width, area.height));
    }
}

void JniHost::updateURL(const std::string& url) {
    JavaCall java(env());
    if (const jobject activity = activityOf(java)) {
        logWebViewCall("updateURL", java.call(activity, "updateURL", kOneText, java.toJava(url)));
    }
}

void JniHost::removeWebView() {
    JavaCall java(env());
    if (const jobject activity = activityOf(java)) {
        logWebViewCall("removeWebView", java.call(activity, "removeWebView", "()V"));
    }
}
