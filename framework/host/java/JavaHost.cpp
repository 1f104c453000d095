/*
 * Carries the host's calls across JNI to static methods of one Java class, and brings Java's
 * answers back. The three JavaHost methods hand callHost a method name, a signature and a lambda;
 * callHost finds the method, runs the lambda and reports a failure. Texts cross as UTF-8 byte
 * arrays through toJava and fromJava. JNI_OnLoad installs the host before use, and later answers
 * enter through the exported callback at the end.
 */
#include "framework/host/java/JavaHost.h"

#include "engine/core/Log.h"

namespace vellora {
namespace {

constexpr const char* kHostClass = "qv/utils/QVUtils";
constexpr int kLocalReferences = 16;

/// Deletes every local reference that is made while it lives.
class LocalFrame {
public:
    // References made in native code otherwise last until control returns to Java, so a
    // long-running native loop would pile them up.
    explicit LocalFrame(JNIEnv& env) : m_env(env) { m_env.PushLocalFrame(kLocalReferences); }
    // A copy would pop the frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { m_env.PopLocalFrame(nullptr); }

private:
    JNIEnv& m_env;
};

/// Clears a pending Java exception; true if there was one.
bool failed(JNIEnv& env) {
    // Most JNI functions must not be called while an exception is pending, hence the clearing
    // before work goes on.
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

// JNI's own "UTF" functions speak a dialect that garbles emoji, so Java converts the texts.

jobject toJava(JNIEnv& env, const std::string& text) {
    // The length counts bytes, not characters: U+1F600 takes four.
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    if (failed(env))
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env.FindClass("java/lang/String");
    jobject result = env.NewObject(string, env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes,
                                   env.NewStringUTF("UTF-8"));
    return failed(env) ? nullptr : result;
}

// Null gives an empty string, and so does a conversion that throws.
std::string fromJava(JNIEnv& env, jobject text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    if (failed(env))
        return {};
    std::string result(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

/// Looks the method up afresh and hands it to `invoke`; does nothing if it is not there.
template <class Invoke>
void callHost(JavaVM& machine, const char* name, const char* signature, Invoke invoke) {
    JNIEnv* env = nullptr;
    // A thread not attached to the virtual machine gets no environment; the call is then dropped
    // and ask returns an empty string.
    if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return;
    const LocalFrame frame(*env);
    jclass host = env->FindClass(kHostClass);
    // If the class is missing, failed() has cleared the exception and the null method stands for
    // the failure, so the check further down still logs it.
    jmethodID method = failed(*env) ? nullptr : env->GetStaticMethodID(host, name, signature);
    if (!failed(*env) && method)
        invoke(*env, host, method);
    if (failed(*env) || !method)
        Log::warning("JavaHost", std::string(name) + " is missing or has thrown");
}

} // namespace

void JavaHost::tell(int action, const std::string& payload) {
    // The signature must match the Java method exactly: an int and a String in, nothing out.
    callHost(m_machine, "cpp_actionvoid", "(ILjava/lang/String;)V", [&](JNIEnv& env, jclass host, jmethodID method) {
        env.CallStaticVoidMethod(host, method, action, toJava(env, payload));
    });
}

void JavaHost::request(int action, int number, const std::string& payload) {
    callHost(m_machine, "cpp_actionvoid_callback", "(IILjava/lang/String;)V",
             [&](JNIEnv& env, jclass host, jmethodID method) {
                 env.CallStaticVoidMethod(host, method, action, number, toJava(env, payload));
             });
}

std::string JavaHost::ask(int action, const std::string& payload) {
    std::string text;
    callHost(m_machine, "cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;",
             [&](JNIEnv& env, jclass host, jmethodID method) {
                 jobject reply = env.CallStaticObjectMethod(host, method, action, toJava(env, payload));
                 // With an exception pending the reply must not be touched. It is left uncleared,
                 // so that callHost finds and logs it.
                 if (!env.ExceptionCheck())
                     text = fromJava(env, reply);
             });
    return text;
}

} // namespace vellora

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // Static, so the pointer given to install stays valid after this function returns.
    static vellora::JavaHost host(*machine);
    vellora::Host::install(&host);
    return JNI_VERSION_1_6;
}

// The name spells out the Java package, class and method; renaming either side breaks the link. C
// linkage comes from the declaration in the header.
void Java_qv_utils_QVUtils_cppcallback(JNIEnv* env, jclass, jint result, jstring data, jint action) {
    vellora::Host::answer(result, vellora::fromJava(*env, data), action);
}
