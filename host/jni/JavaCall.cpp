/*
 * Looks up Java classes and methods and carries texts across for one visit to the virtual machine.
 * The constructor opens a frame of local references and the destructor pops it, so references
 * obtained through the object die with it. Lookups and conversions check `succeeded`, which clears
 * a thrown exception and lets the caller go on with null, false or an empty text.
 */
#include "host/jni/JavaCall.h"

namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kEncoding = "UTF-8";

/// Room for an event's seven texts and what it takes to make them.
constexpr jint kLocalReferences = 64;

}  // namespace

JavaCall::JavaCall(JNIEnv* env) : m_env(env), m_hasFrame(env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    // A frame that cannot be pushed leaves an OutOfMemoryError pending, which has to go before the
    // next JNI call.
    succeeded();
}

JavaCall::~JavaCall() {
    if (m_hasFrame) m_env->PopLocalFrame(nullptr);
}

bool JavaCall::succeeded() {
    if (!m_env->ExceptionCheck()) return true;
    m_env->ExceptionClear();
    return false;
}

JavaCall::StaticMethod JavaCall::findStatic(const std::string& className, const char* name,
                                            const char* signature) {
    const jclass owner = m_env->FindClass(className.c_str());
    if (!succeeded()) return {};
    const jmethodID id = m_env->GetStaticMethodID(owner, name, signature);
    // An empty StaticMethod has a null id, which `callStatic` and `askStatic` test before calling.
    return succeeded() ? StaticMethod{owner, id} : StaticMethod{};
}

jmethodID JavaCall::findMethod(jclass owner, const char* name, const char* signature) {
    const jmethodID id = m_env->GetMethodID(owner, name, signature);
    return succeeded() ? id : nullptr;
}

jstring JavaCall::toJava(const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = m_env->NewByteArray(length);
    if (!succeeded()) return nullptr;
    m_env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    const jclass stringClass = m_env->FindClass(kStringClass);
    const jmethodID constructor = findMethod(stringClass, "<init>", "([BLjava/lang/String;)V");
    // The encoding's name is plain ASCII, so NewStringUTF, with its modified UTF-8, makes it
    // correctly.
    const jobject result = m_env->NewObject(stringClass, constructor, bytes, m_env->NewStringUTF(kEncoding));
    return succeeded() ? static_cast<jstring>(result) : nullptr;
}

std::string JavaCall::fromJava(jobject text) {
    // Null and an empty Java string both come back as an empty text.
    if (!text) return {};
    const jmethodID getBytes =
        findMethod(m_env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(m_env->CallObjectMethod(text, getBytes, m_env->NewStringUTF(kEncoding)));
    if (!succeeded()) return {};

    const jsize length = m_env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    m_env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jobjectArray JavaCall::toJava(const std::vector<std::string>& texts) {
    const auto count = static_cast<jsize>(texts.size());
    const jobjectArray array = m_env->NewObjectArray(count, m_env->FindClass(kStringClass), nullptr);
    if (!succeeded()) return nullptr;
    // Each text leaves four local references: bytes, class, encoding name and result. Seven texts
    // thus use 28 of the frame's 64, and the array and its class two more.
    for (jsize i = 0; i < count; ++i) m_env->SetObjectArrayElement(array, i, toJava(texts[i]));
    return array;
}
