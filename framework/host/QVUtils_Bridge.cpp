#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Value.h"
#include "framework/host/Bridge.h"
#include "framework/host/Host.h"
#include "framework/host/HostAction.h"
#include "framework/utils/QVUtilsTimer.h"

namespace vellora {
namespace {

constexpr int kLowMemoryResult = 15;
constexpr float kPostDelay = 0.1f;
constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kInstallRunKey = "isFirstRunAfterInstall2";

struct Answer {
    int result = 0;
    std::string data;
    int action = 0;
};

Host* s_host = nullptr;
bool s_started = false;
QVUtils::ActionCallback s_pendingCallback;
int s_lastCallbackAction = -1;
Answer s_currentAnswer;
Answer s_answerToDeliver;

void dispatchValue(const std::string& event, Value value) {
    Director::instance().events().dispatchCustomEvent(event, &value);
}

void postText(const char* event, const char* text) {
    QVUtilsTimer::delayExecute(
        kPostDelay, [=](float) { Director::instance().events().dispatchCustomEvent(event, const_cast<char*>(text)); });
}

/// The value is worked out when the event goes out.
void postValue(const char* event, std::function<Value()> value) {
    QVUtilsTimer::delayExecute(kPostDelay, [=](float) { dispatchValue(event, value()); });
}

void postData(const char* event) {
    postValue(event, [data = s_currentAnswer.data] { return Value(data); });
}

void dispatchNamedEvent(const std::string& data) {
    const size_t comma = data.find(',');
    if (comma != std::string::npos && comma > 0)
        dispatchValue(data.substr(0, comma), Value(data.substr(comma + 1)));
}

} // namespace

Host* Host::current() {
    return s_host;
}

void Host::install(Host* host) {
    s_host = host;
}

Host::~Host() {
    if (s_host == this)
        s_host = nullptr;
}

void Host::answer(int result, const std::string& data, int action) {
    if (result == kLowMemoryResult) {
        Director::instance().textures().removeUnused();
        return;
    }
    if (action == HostAction::NamedEvent) {
        dispatchNamedEvent(data);
        return;
    }
    s_currentAnswer = {result, data, action};
    if (!QVUtils::handleActionCallback() && s_pendingCallback) {
        s_answerToDeliver = s_currentAnswer;
        QVUtilsTimer::instance().start();
    }
}

void QVUtilsTimer::start() {
    Director::instance().scheduler().scheduleOnce(this, "onTimer", 0, [this](float seconds) { onTimer(seconds); });
}

void QVUtilsTimer::onTimer(float) {
    const Answer answer = std::exchange(s_answerToDeliver, {});
    // The callback may have been dropped since the answer came, and may replace itself while it runs.
    if (const QVUtils::ActionCallback callback = s_pendingCallback)
        callback(answer.result, answer.data);
}

bool QVUtils::handleActionCallback() {
    switch (s_currentAnswer.action) {
    case HostAction::Quit:
        Director::instance().end();
        return true;
    case HostAction::MoreGamesShown:
        postText("zbMoreGameEvent", "show");
        return true;
    case HostAction::MoreGamesClosed:
        postText("zbMoreGameEvent", "close");
        return true;
    case HostAction::MoreGamesSelected:
        postText("zbMoreGameEvent", "selected");
        return true;
    case HostAction::ResumeSound:
    case HostAction::OfferwallClosed:
        resumeGameSound();
        return true;
    case HostAction::OfferwallOpened:
        pauseGameSound();
        return true;
    case HostAction::OfferwallReward:
        postValue("zbOfferwallNotifi", [] { return Value(s_currentAnswer.result); });
        return true;
    case HostAction::InterstitialStarted:
        pauseGameSound();
        postText("_zbAdStartedQVBase", nullptr);
        postData("zbInterstitialStartedNotif");
        Director::instance().stopFrameLoop();
        return true;
    case HostAction::InterstitialClosed:
        Director::instance().startFrameLoop();
        resumeGameSound();
        postData("zbInterstitialClosedNotif");
        return true;
    case HostAction::InterstitialFailed:
        postData("zbInterstitialFailNotif");
        return true;
    case HostAction::AdsClicked:
        postData("zbAdsClick");
        return true;
    case HostAction::PermissionAnswer:
        postValue("zbAndroidPermissionNotif", [granted = s_currentAnswer.data == "Y"] {
            return Value(granted ? permission2Str(bridge::permissionListCache()) : "");
        });
        return true;
    default:
        return false;
    }
}

void QVUtils::callaction_void(int action, Text payload) {
    if (s_host)
        s_host->tell(action, payload);
}

void QVUtils::callaction_void_callback(int action, int number, Text payload, ActionCallback callback) {
    s_lastCallbackAction = action;
    s_pendingCallback = std::move(callback);
    if (s_host)
        s_host->request(action, number, payload);
}

std::string QVUtils::callaction_retstr(int action, Text payload) {
    return s_host ? s_host->ask(action, payload) : "";
}

void QVUtils::clearActionCallback() {
    s_pendingCallback = nullptr;
}

int QVUtils::getLastActionCallbackType() {
    return s_lastCallbackAction;
}

void QVUtils::start() {
    if (std::exchange(s_started, true))
        return;
    QVUtilsTimer::instance();
    Settings::instance().setBool(isInstallRun() ? kInstallRunKey : kFirstRunKey, false);
    Settings::instance().flush();
}

void QVUtils::forgetLaunch() {
    s_started = false;
    s_pendingCallback = nullptr;
    s_lastCallbackAction = -1;
    s_currentAnswer = {};
    s_answerToDeliver = {};
    bridge::permissionListCache().clear();
    bridge::forgetDevice();
    bridge::forgetAdvertising();
    forgetSounds();
}

bool QVUtils::isFirstRunAfterInstall() {
    return Settings::instance().getBool(kFirstRunKey, true);
}

bool QVUtils::isInstallRun() {
    return Settings::instance().getBool(kInstallRunKey, true);
}

bool bridge::requireStarted(const char* caller) {
    if (!s_started) {
        Log::debug(QVUtils::kLogTag, formatText("%s: %s", caller, "please call ::start"));
        Director::instance().end();
    }
    return s_started;
}

QVUtils::Permissions& bridge::permissionListCache() {
    static QVUtils::Permissions permissions;
    return permissions;
}

std::string bridge::joined(char separator, const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields)
        text += field + separator;
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace vellora
