#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

/// The Java environment for the length of one call to the host. It frees the local references made through
/// it, and leaves no Java exception pending: what throws or is missing gives null or false.
class JavaCall {
public:
    explicit JavaCall(JNIEnv* env);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    /// Texts cross as true UTF-8. JNI's own conversions would garble emoji, and abort on stray bytes.
    jstring toJava(const std::string& text);
    std::string fromJava(jobject text);
    jobjectArray toJava(const std::vector<std::string>& texts);

    /// Calls a static method that returns nothing.
    template <class... Arguments>
    bool callStatic(const std::string& className, const char* name, const char* signature,
                    Arguments... arguments) {
        const StaticMethod method = findStatic(className, name, signature);
        if (!method.id) return false;
        m_env->CallStaticVoidMethod(method.owner, method.id, arguments...);
        return succeeded();
    }

    /// Calls a static method that returns an object, which may be null.
    template <class... Arguments>
    std::optional<jobject> askStatic(const std::string& className, const char* name, const char* signature,
                                     Arguments... arguments) {
        const StaticMethod method = findStatic(className, name, signature);
        if (!method.id) return std::nullopt;
        const jobject result = m_env->CallStaticObjectMethod(method.owner, method.id, arguments...);
        return succeeded() ? std::optional(result) : std::nullopt;
    }

    /// Calls a method of an object that returns nothing.
    template <class... Arguments>
    bool call(jobject object, const char* name, const char* signature, Arguments... arguments) {
        const jmethodID method = findMethod(m_env->GetObjectClass(object), name, signature);
        if (!method) return false;
        m_env->CallVoidMethod(object, method, arguments...);
        return succeeded();
    }

private:
    struct StaticMethod {
        jclass owner = nullptr;
        jmethodID id = nullptr;
    };

    StaticMethod findStatic(const std::string& className, const char* name, const char* signature);
    jmethodID findMethod(jclass owner, const char* name, const char* signature);
    bool succeeded();

    JNIEnv* m_env;
    bool m_hasFrame;
};
