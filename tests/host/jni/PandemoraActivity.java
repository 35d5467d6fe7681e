package com.pandemora.game;

import java.util.ArrayList;
import java.util.List;

/** A host that writes down every call it gets. */
public class PandemoraActivity {
    static final List<String> calls = new ArrayList<>();
    static Object activity = new PandemoraActivity();

    static native void setPackageName(String eventClass);

    static native void reEventMsg(String event, String value);

    static void onEventMsg(String first, String second) {
        calls.add("onEventMsg " + first + " " + second);
    }

    static String onSynEventMsg(String[] block) {
        calls.add("syn " + String.join("|", block));
        if (block[0].equals("throw")) throw new IllegalStateException();
        return block[0].equals("null") ? null : "<" + block[1] + ">";
    }

    static void onAsynEventMsg(String[] block) {
        calls.add("asyn " + String.join("|", block));
    }

    static void initCrashReport(String appKey, String channel) {
        calls.add("initCrashReport " + appKey.length() + " " + channel);
    }

    static void setCrashUserInfo(String userInfo) {
        calls.add("setCrashUserInfo " + userInfo);
    }

    static void reportException(int kind, String reason, String trace) {
        calls.add("reportException " + kind + " " + reason + " " + trace);
    }

    static Object getJavaActivity() {
        return activity;
    }

    void displayWebView(int x, int y, int width, int height) {
        calls.add("displayWebView " + x + " " + y + " " + width + " " + height);
    }

    void updateURL(String url) {
        calls.add("updateURL " + url);
    }

    void removeWebView() {
        calls.add("removeWebView");
    }
}
