#include "framework/host/java/JavaHost.h"
#include "framework/utils/QVUtils.h"
#include "rig/Folders.h"
#include "rig/Machine.h"

#include <functional>
#include <gtest/gtest.h>

// With this symbol, System.loadLibrary("vellora") finds the library and its native callback in this very program.
extern "C" JNIEXPORT jint JNI_OnLoad_vellora(JavaVM* machine, void* reserved) {
    JNI_OnLoad(machine, reserved);
    return JNI_VERSION_1_8;
}

// A Java machine never gives its memory back.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

namespace vellora {
namespace {

/// A process can make only one Java machine, so each test runs in a process of its own.
class Java : public testing::Test {
protected:
    /// Starts a Java machine on the jar, and runs `test` with it as the host.
    static void withHost(const std::string& jar, const std::function<void(Machine&)>& test) {
        inOwnProcess([&] {
            Machine machine;
            testing::internal::CaptureStdout();
            start(jar);
            if (!testing::Test::HasFatalFailure())
                test(machine);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "JNI's checks complained";
        });
    }

private:
    static void start(const std::string& jar) {
        std::string options[] = {"-Xcheck:jni", "-Xmx32m", "-Djava.class.path=" JAR_FOLDER "/" + jar};
        std::vector<JavaVMOption> list;
        for (std::string& option : options)
            list.push_back({option.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(list.size()), list.data(), JNI_FALSE};
        JavaVM* java = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&java, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        ASSERT_TRUE(env->FindClass("qv/utils/QVUtils"));
        ASSERT_TRUE(Host::current());
    }
};

TEST_F(Java, TextsTravelBothWaysAndNoReferenceLeaks) {
    withHost("java_test_host.jar", [](Machine& machine) {
        for (int i = 0; i < 200; ++i) {
            QVUtils::openURL("城堡👑");
            ASSERT_EQ(QVUtils::callaction_retstr(0, "told"), "1:城堡👑:3");
        }
        EXPECT_EQ(QVUtils::callaction_retstr(0, "leaked"), "no");
        EXPECT_EQ(QVUtils::callaction_retstr(0, "null"), "");
        QVUtils::callaction_void(-1);
        EXPECT_TRUE(machine.logged("cpp_actionvoid is missing or has thrown"));

        std::string heard;
        QVUtils::showMessageYesNo("你好", 4,
                                  [&](int result, const std::string& data) { heard = std::to_string(result) + data; });
        machine.frame();
        EXPECT_EQ(heard, "4你好公主");
    });
}

TEST_F(Java, AMissingMethodSendsNothing) {
    withHost("java_bare_host.jar", [](Machine&) {
        QVUtils::hideAds();
        QVUtils::showMessage("anybody?");
        EXPECT_EQ(QVUtils::getPlatformStoreName(), "");
        EXPECT_EQ(QVUtils::getLastActionCallbackType(), 7);
    });
}

} // namespace
} // namespace vellora
