/*
 * Answers the questions that screens share: what a game is called, which group its sounds belong
 * to and whether the language is Chinese. It also passes requests for advertisements and the
 * sign-in button on to the host through QVUtils. Names and groups come from one constant table,
 * and each lookup has its own fallback for a number that the table lacks. The shared sound
 * controller is the only changing state defined here.
 */
#include "common/Common.h"

#include "engine/core/Log.h"
#include "framework/host/BuildValues.h"
#include "framework/host/HostAction.h"
#include "framework/utils/QVUtils.h"

namespace vellora {

namespace {

// Used both to show the banner and to ask for its size, so that the size belongs to the banner on
// screen.
constexpr char kBannerKind = '5';

struct Game {
    GameNumber number;
    const char* name;
    const char* group;
};

// An empty group marks a game that has no sound keys of its own group, such as the vase after the
// garden. Each number stands here once; the search would stop at the first of two.
constexpr Game kGames[] = {
    {GameNumber::Bedroom, "Make_Dec", "P001"},    {GameNumber::PotionBrewing, "P003_001", "P003"},
    {GameNumber::PotionDrinking, "P003_002", ""}, {GameNumber::WandDecoration, "P004_001", "P004"},
    {GameNumber::SpellTracing, "P004_002", ""},   {GameNumber::PetHatching, "animal", "P005"},
    {GameNumber::Necklace, "DIYNeck", "P006"},    {GameNumber::Crown, "DIYCrown", "P007"},
    {GameNumber::Dress, "DIYDress", "P008"},      {GameNumber::PonyWashing, "HorseCL", "P009"},
    {GameNumber::PonyMakeup, "HorseMU", ""},      {GameNumber::Garden, "flower", "P010"},
    {GameNumber::Vase, "flower_2", ""},           {GameNumber::TeaParty, "Dine", "P011"},
    {GameNumber::Album, "Show_Photo", "P012"},    {GameNumber::Home, "Main", ""},
};

// Null for a number that is not in the table, so callers must test the result before reading it.
const Game* findGame(GameNumber number) {
    for (const Game& game : kGames) {
        if (game.number == number)
            return &game;
    }
    return nullptr;
}

} // namespace

ZBAudioControllerT<SoundTemplate> Common::sound;

void Common::loadCommonEffect() {
    sound.preload("Common");
    sound.preloadOne("Home:0016_princess");
}

std::string Common::getGameName(GameNumber game) {
    const Game* found = findGame(game);
    // Game 13, if it were not in the table, would be called "P013".
    return found ? found->name : QVUtils::stringAddInt("P", static_cast<int>(game), 3);
}

std::string Common::getGameGroup(GameNumber game) {
    const Game* found = findGame(game);
    // An unknown game and a known one without a group both give an empty string; a caller cannot
    // tell them apart by this.
    return found ? found->group : "";
}

bool Common::isChinese() {
    // Asked anew at each call, so the answer follows the current language setting.
    return ConfigLanguageSetting::instance()->getCurLanguage() == LanguageType::Chinese;
}

void Common::showAds() {
    Log::debug("showAds", "call common showads");
    Log::debug("showAds", "show common ads");
    // A negative place and an empty size leave the layout to the host.
    QVUtils::showAds(BuildValues::kBannerId, kBannerKind, -2, -1, 0, 0, QVAlignment::Viewport);
}

Size Common::getAdsSize() {
    return QVUtils::getAdsSize(kBannerKind);
}

void Common::showChartBoost(bool force, bool force2, QVChartboostLocation location) {
    QVUtils::showChartboost(1, force, force2, location);
}

void Common::showChartBoostOnPlayButton(bool flag) {
    QVUtils::showChartboostOnPlayButton(flag, true, true, 1);
}

void Common::showHuaweiSignInButton() {
    QVUtils::callaction_void(HostAction::ShowSignInButton);
}

void Common::hideHuaweiSignInButton() {
    QVUtils::callaction_void(HostAction::HideSignInButton);
}

} // namespace vellora
