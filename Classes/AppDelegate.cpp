/*
 * Starts the game and follows it through the background and back. Launch fixes the design
 * resolution first, because the two global scales, the search paths and the first scene build on
 * it. Going into the background stamps the time, and coming back compares that stamp with the
 * clock to tell a short break from a long absence. A launch and a long absence both set a timer,
 * whose delayed call refreshes the more-games data and offers the rating prompt.
 */
#include "AppDelegate.h"

#include "common/Common.h"
#include "common/dialogs/InfoDialog.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/Files.h"
#include "framework/host/BuildValues.h"
#include "framework/utils/QVUtils.h"
#include "game/opening/Splash.h"
#include "tables/ConfigLanguageSetting.h"

namespace vellora {

namespace {

constexpr float kPromptDelay = 2;
// Ninety seconds. The comparison is inclusive, so an absence of exactly 90,000 ms already counts
// as long.
constexpr int kLongAbsenceMilliseconds = 90'000;
constexpr int kBridgeVersion = 2;
constexpr float kFrameSeconds = 1.0f / 60;

// Both timers end here. On the one store named below, neither the data refresh nor the rating
// prompt takes place.
void refreshAndPrompt() {
    if (QVUtils::getPlatformStoreName() == "Huawei_InTouch")
        return;
    QVUtils::updateMoreGameData("", true, BuildValues::kMoreGamesAppId);
    QVUtils::checkRatingOnStartup("", InfoDialog::kRatingMessage, BuildValues::kStoreLink, false);
}

// The Chinese folder goes in front and the existing paths stay behind it, so content without a
// Chinese counterpart can still be found there.
void searchChineseContentFirst() {
    std::vector<std::string> paths = Files::instance().getSearchPaths();
    paths.insert(paths.begin(), ConfigLanguageSetting::contentFolderOf(LanguageType::Chinese));
    Files::instance().setSearchPaths(std::move(paths));
}

} // namespace

PromptTimer::~PromptTimer() {
    // The scheduled callbacks capture `this`, so they must be gone before the object is.
    Director::instance().scheduler().unscheduleAll(this);
}

void PromptTimer::sessionStart() {
    Director::instance().scheduler().scheduleOnce(this, "start", kPromptDelay,
                                                  [this](float seconds) { onSessionStartTimer(seconds); });
}

void PromptTimer::sessionResume() {
    Director::instance().scheduler().scheduleOnce(this, "resume", kPromptDelay,
                                                  [this](float seconds) { onSessionResumeTimer(seconds); });
}

void PromptTimer::onSessionStartTimer(float) {
    refreshAndPrompt();
}

void PromptTimer::onSessionResumeTimer(float) {
    refreshAndPrompt();
}

ContextAttributes AppDelegate::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
    Director& director = Director::instance();
    director.view().setDesignResolution(kDesignSize);
    // Needs the design resolution set above. With a visible size of 1024 by 768 against a design
    // of 1363 by 768, the width scale is about 0.75 and the height scale 1.
    TO_SCALE_WIDTH = director.visibleSize().width / director.view().designSize().width;
    TO_SCALE_HEIGHT = director.visibleSize().height / director.view().designSize().height;
    // Must come before the splash scene is created, or its files would be looked up without the
    // Chinese folder.
    if (Common::isChinese())
        searchChineseContentFirst();

    QVUtils::setZobrikNativeAndroidVersion(kBridgeVersion);
    director.setFrameInterval(kFrameSeconds);
    director.replaceScene(Splash::createScene());
    QVUtils::start();
    m_promptTimer.sessionStart();
    Common::loadCommonEffect();
    Log::debug("onLaunch", "-- APP TARGET Google --");
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::instance().stopFrameLoop();
    QVUtils::pauseSound3x();
    m_backgroundTime = QVUtils::millisecond();
}

void AppDelegate::onEnterForeground() {
    Director::instance().startFrameLoop();
    QVUtils::resumeSound();

    // A stamp of 0 means that the game has not been in the background yet. Without that test the
    // whole clock value would pass for an absence.
    const bool longAbsence =
        m_backgroundTime != 0 && QVUtils::millisecond() - m_backgroundTime >= kLongAbsenceMilliseconds;
    if (longAbsence) {
        // This store is spared the interstitial only; the prompt timer below still runs for it.
        if (QVUtils::getPlatformStoreName() != "YunOS")
            QVUtils::showChartboostOnAppResume(true, false, 1);
        m_promptTimer.sessionResume();
    } else {
        Log::debug("onEnterForeground", formatText("session resume less than: %d", kLongAbsenceMilliseconds));
    }
    // The host hears of every return, and the flag tells it which kind it was.
    QVUtils::onAppResume(longAbsence);
}

} // namespace vellora
