#pragma once

#include "framework/host/Host.h"

#include <jni.h>

namespace vellora {

/// A host written in Java: the static methods of the class qv.utils.QVUtils. Loading the library installs one.
class JavaHost : public Host {
public:
    explicit JavaHost(JavaVM& machine) : m_machine(machine) {}

    void tell(int action, const std::string& payload) override;
    void request(int action, int number, const std::string& payload) override;
    std::string ask(int action, const std::string& payload) override;

private:
    JavaVM& m_machine;
};

} // namespace vellora

extern "C" JNIEXPORT void JNICALL Java_qv_utils_QVUtils_cppcallback(JNIEnv* env, jclass, jint result, jstring data,
                                                                    jint action);
