// Lets the Java test make the library call its host, as the game would.

#include <jni.h>

#include "framework/platform/CWebView.h"
#include "framework/platform/PlatformManager.h"
#include "host/HostBridge.h"
#include "host/jni/JavaCall.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_pandemora_game_BindingTest_ask(JNIEnv* env, jclass, jstring event,
                                                               jstring argument) {
    JavaCall java(env);
    // The answer goes back as a host event's argument, which the test can read.
    AsynCallEventMsg("answer", SynCallEventMsg(java.fromJava(event), java.fromJava(argument)));
}

JNIEXPORT void JNICALL Java_com_pandemora_game_BindingTest_sendStoredValues(JNIEnv*, jclass) {
    AsynCallEventMsg("stored", g_SIMSerial, std::to_string(g_DeviceMarkType), "", "", "", "bad \xff byte");
}

JNIEXPORT void JNICALL Java_com_pandemora_game_BindingTest_useOtherCalls(JNIEnv*, jclass) {
    gameEventMsg("first", "second");
    platform().InitCrashReport("channel");
    platform().SetCrashUserInfo("42");
    platform().ReportException(3, "reason", "trace");
}

JNIEXPORT void JNICALL Java_com_pandemora_game_BindingTest_useWebView(JNIEnv*, jclass) {
    CWebView* view = CWebView::create();
    view->showWebView("http://first", 10.5f, 900, 300.5f, 200);
    view->updateURL("http://second");
    view->removeWebView();
}

}  // extern "C"
