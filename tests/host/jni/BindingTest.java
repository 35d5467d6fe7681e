package com.pandemora.game;

import static com.pandemora.game.PandemoraActivity.calls;
import static com.pandemora.game.PandemoraActivity.reEventMsg;
import static com.pandemora.game.PandemoraActivity.setPackageName;

import java.util.List;

/** Passes calls between the library and a Java host. The native methods are in Probe.cpp. */
public class BindingTest {
    /** A Chinese character and an emoji, which lies beyond 16 bits. */
    private static final String WIDE = "\u4e2d\ud83d\ude00";

    static native void ask(String event, String argument);

    static native void sendStoredValues();

    static native void useOtherCalls();

    static native void useWebView();

    public static void main(String[] arguments) {
        System.loadLibrary("pandemora_jni");
        System.loadLibrary("jni_probe");

        callsFailWithoutAClass();
        setPackageName("com.pandemora.game.PandemoraActivity");
        eventsReachTheHost();
        eventsReachTheLibrary();
        otherCallsReachTheHost();
        webViewIsPlacedInPixels();
    }

    private static void callsFailWithoutAClass() {
        ask("early", "");
        setPackageName("com.pandemora.game.Missing");
        ask("no class", "");
        setPackageName("java.lang.Object");
        ask("no method", "");
        useWebView();
        expect();
    }

    private static void eventsReachTheHost() {
        ask("echo", WIDE);
        expect("syn echo|" + WIDE + "|||||", "asyn answer|<" + WIDE + ">|||||");
        ask("null", "a");
        expect("syn null|a|||||", "asyn answer||||||");
        ask("throw", "a");
        expect("syn throw|a|||||", "asyn answer||||||");
    }

    private static void eventsReachTheLibrary() {
        reEventMsg("PeSimEvent", WIDE);
        reEventMsg("DeviceMark", "300");
        reEventMsg("devicemark", "2");
        reEventMsg("DeviceMark ", "2");
        reEventMsg(null, null);
        sendStoredValues();
        expect("asyn stored|" + WIDE + "|44||||bad \ufffd byte");
    }

    private static void otherCallsReachTheHost() {
        useOtherCalls();
        expect("onEventMsg first second", "initCrashReport 32 channel", "setCrashUserInfo 42",
               "reportException 3 reason trace");
    }

    private static void webViewIsPlacedInPixels() {
        reEventMsg("WidthPixels", "1.5");
        reEventMsg("HeightPixels", "2");
        useWebView();
        expect("displayWebView 15 120 450 400", "updateURL http://first", "updateURL http://second",
               "removeWebView");

        PandemoraActivity.activity = new Object() {
            void updateURL(String url) {
                calls.add("only " + url);
            }
        };
        useWebView();
        expect("only http://first", "only http://second");

        PandemoraActivity.activity = null;
        useWebView();
        expect();
    }

    private static void expect(String... expected) {
        if (!calls.equals(List.of(expected))) {
            throw new AssertionError("expected " + List.of(expected) + " but got " + calls);
        }
        calls.clear();
    }
}
