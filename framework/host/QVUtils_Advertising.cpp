#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "framework/host/Bridge.h"
#include "framework/host/HostAction.h"

namespace vellora {
namespace {

using bridge::flag;
using bridge::joined;

constexpr size_t kLongestBannerPayload = 254;
constexpr int kPlayClickPause = 3000;
constexpr const char* kNewRuleKey = "IsNewZobrikAndroidNativeVersion";

int s_adsLastPosY = -1;
bool s_adsDisabled = false;
int s_interstitialCounter = 0;

int placeX(int x, QVAlignment alignment) {
    return x >= 0 ? QVUtils::design2RuntimeX(x, alignment) : x;
}

int placeY(int y, QVAlignment alignment) {
    return y >= 0 ? QVUtils::design2RuntimeY(y, alignment) : y;
}

void tellUnlessDisabled(int action, const std::string& payload = {}) {
    if (!s_adsDisabled)
        QVUtils::callaction_void(action, payload);
}

} // namespace

void bridge::forgetAdvertising() {
    s_adsLastPosY = -1;
    s_adsDisabled = false;
    s_interstitialCounter = 0;
}

void QVUtils::showAds(Text id, char type, int x, int y, int width, int height, QVAlignment alignment, Vec2 offset) {
    if (!bridge::requireStarted("showAds"))
        return;
    s_adsLastPosY = y;
    const std::string payload = formatText(
        "%c,%d,%d,%d,%d,%s,%d,%d", type, placeX(x, alignment), placeY(y, alignment),
        width > 0 ? design2RuntimeW(width) : width, height > 0 ? design2RuntimeH(height) : height, id.c_str(),
        design2RuntimeW(static_cast<int>(offset.x)), design2RuntimeH(static_cast<int>(offset.y)));
    tellUnlessDisabled(HostAction::ShowAds, payload.substr(0, kLongestBannerPayload));
}

void QVUtils::hideAds() {
    callaction_void(HostAction::HideAds);
}

bool QVUtils::isAdsVisible() {
    return callaction_retstr(HostAction::AdsVisible) == "Y";
}

bool QVUtils::isAdsReallyVisible() {
    return callaction_retstr(HostAction::AdsReallyVisible) == "Y";
}

Size QVUtils::getAdsSize(char type) {
    float width = 0;
    float height = 0;
    parsePositionCString(callaction_retstr(HostAction::AdsSize, {type}).c_str(), width, height);
    return {runtime2DesignW(static_cast<int>(width)), runtime2DesignH(static_cast<int>(height))};
}

int QVUtils::getAdsLastPosY() {
    return s_adsLastPosY;
}

void QVUtils::setAdsDisabled(bool disabled) {
    s_adsDisabled = disabled;
}

bool QVUtils::isAdsDisabled() {
    return s_adsDisabled;
}

void QVUtils::prepareAdsFullScreen(Text text) {
    tellUnlessDisabled(HostAction::PrepareFullScreenAds, text);
}

void QVUtils::showAdsFullScreen() {
    tellUnlessDisabled(HostAction::ShowFullScreenAds);
}

void QVUtils::showChartboost(QVChartboostLocation location) {
    tellUnlessDisabled(HostAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

void QVUtils::showChartboost(int n, bool force, bool force2, QVChartboostLocation location) {
    if (++s_interstitialCounter == n || force || force2) {
        showChartboost(location);
        s_interstitialCounter = 0;
    }
}

void QVUtils::showChartboostOnAppStartup(bool skip, bool force, bool force2, int n) {
    if (!isFirstRunAfterInstall() && !skip)
        showChartboost(n, force, force2, QVChartboostLocation::PlayButton);
}

void QVUtils::showChartboostOnAppResume(bool force, bool force2, int n) {
    showChartboost(n, force, force2, QVChartboostLocation::Resume);
}

void QVUtils::showChartboostOnPlayButton(bool, bool force, bool force2, int n) {
    if (!canClick("playClick", kPlayClickPause))
        return;
    Settings& settings = Settings::instance();
    if (settings.getBool("isFirstPlay", true)) {
        settings.setBool("isFirstPlay", false);
        settings.flush();
    } else {
        showChartboost(n, force, force2, QVChartboostLocation::PlayButton);
    }
}

bool QVUtils::isInterstitialReady(QVChartboostLocation) {
    return !s_adsDisabled && callaction_retstr(HostAction::InterstitialReady) == "1";
}

void QVUtils::showZobrikCrossInterstitial() {
    callaction_void(HostAction::CrossInterstitial);
}

bool QVUtils::isOfferwallReady() {
    return callaction_retstr(HostAction::OfferwallReady) == "1";
}

void QVUtils::showOfferwall() {
    callaction_void(HostAction::ShowOfferwall);
}

void QVUtils::checkOfferwallRewardOnStartup() {
    callaction_void(HostAction::CheckOfferwallReward);
}

void QVUtils::setChartboostParentControlEnabled() {
    callaction_void(HostAction::InterstitialParentControl);
}

void QVUtils::setZobrikNativeAndroidVersion(int version) {
    if (callaction_retstr(HostAction::NativeVersion, std::to_string(version)) == "Y")
        Settings::instance().setInt(kNewRuleKey, 1);
}

bool QVUtils::isUseNewAndroidAdRule() {
    return Settings::instance().getInt(kNewRuleKey, 0) == 1;
}

void QVUtils::showMoreGameButton(int x, int y, int width, int height, Text a, Text b, QVAlignment alignment,
                                 char type) {
    const std::string place = formatText("%d,%d,%d,%d,%c", placeX(x, alignment), placeY(y, alignment),
                                         design2RuntimeW(width), design2RuntimeH(height), type);
    callaction_void(HostAction::ShowMoreGameButton, joined(',', {place, a, b}));
}

void QVUtils::hideMoreGameButton() {
    callaction_void(HostAction::HideMoreGameButton);
}

void QVUtils::updateMoreGameData(Text data, bool isSet, Text appId) {
    if (appId.empty() || appId == "debug_appid")
        showMessage("ERROR", "please set APPID");
    if (bridge::requireStarted("updateMoreGameData"))
        callaction_void(HostAction::UpdateMoreGameData, joined(',', {data, flag(isSet), appId}));
}

void QVUtils::setMoreGameFolder(Text folder) {
    callaction_void(HostAction::SetMoreGameFolder, folder);
}

void QVUtils::showMoreGameDialog(Text a, Text b) {
    callaction_void(HostAction::ShowMoreGameDialog, joined(',', {a, b}));
}

bool QVUtils::isMoreGameEnabled() {
    return callaction_retstr(HostAction::MoreGamesEnabled) != "0";
}

void QVUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    callaction_void(HostAction::MoreGameClickCallback, flag(enabled));
}

void QVUtils::setRateClickCallbackEnabled(bool enabled) {
    callaction_void(HostAction::RateClickCallback, flag(enabled));
}

void QVUtils::setMoreGameEventCallbackEnabled() {
    callaction_void(HostAction::MoreGameEventCallback);
}

void QVUtils::callRating(bool prompt, Text title, Text message, Text url, bool isSet) {
    callaction_void(prompt ? HostAction::PromptForRating : HostAction::CheckRating,
                    joined(',', {title, message, url, flag(isSet)}));
}

void QVUtils::checkRatingOnStartup(Text title, Text message, Text url, bool isSet) {
    callRating(false, title, message, url, isSet);
}

void QVUtils::firstTimeRating(Text title, Text message, Text url) {
    callRating(false, title, message, url, false);
}

void QVUtils::promptForRating(Text title, Text message, Text url, bool isSet) {
    callRating(true, title, message, url, isSet);
    umengEvent0("initiativeRate");
}

} // namespace vellora
