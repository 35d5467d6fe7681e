// What the Java side calls: the library's loading and the activity's native methods.

#include <jni.h>

#include "host/HostBridge.h"
#include "host/jni/JavaCall.h"
#include "host/jni/JniHost.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    // Being static, the host outlives this call, so the pointer given to `Host::install` stays
    // valid after loading.
    static JniHost host(machine);
    Host::install(&host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_pandemora_game_PandemoraActivity_setPackageName(JNIEnv* env, jclass,
                                                                                jstring name) {
    // The temporary JavaCall and text both live until this statement ends, so the pointer is good
    // only during the call.
    setPackageName(JavaCall(env).fromJava(name).c_str());
}

JNIEXPORT void JNICALL Java_com_pandemora_game_PandemoraActivity_reEventMsg(JNIEnv* env, jclass,
                                                                            jstring event, jstring value) {
    JavaCall java(env);
    // As above, both pointers expire when `ReEventMsg` returns.
    ReEventMsg(java.fromJava(event).c_str(), java.fromJava(value).c_str());
}

}  // extern "C"
