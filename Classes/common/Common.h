#pragma once

#include "common/scene/GameNumber.h"
#include "common/sound/ZBAudioControllerT.h"
#include "engine/core/Geometry.h"

namespace vellora {

enum class QVChartboostLocation : int;

/// The size that layouts are drawn for. The window is as high, and as wide as the screen's shape makes it.
constexpr Size kDesignSize{1363, 768};

/// The visible size over the design size; set once, at launch.
inline float TO_SCALE_WIDTH = 1;
inline float TO_SCALE_HEIGHT = 1;

/// What every screen reaches for: the sounds, the games' names and the host's advertisements.
class Common {
public:
    Common() = delete;

    /// Plays every keyed sound: `Common::sound.play("Common:button")`.
    static ZBAudioControllerT<SoundTemplate> sound;
    /// Preloads the sounds that all screens share.
    static void loadCommonEffect();

    /// A game without a name is "P" and its number in three digits.
    static std::string getGameName(GameNumber game);
    /// The group of the game's sound keys and talks, such as "P003"; empty for a second step and the home map.
    static std::string getGameGroup(GameNumber game);
    /// Whether the game runs in Chinese.
    static bool isChinese();

    /// Asks the host for the banner.
    static void showAds();
    /// The banner's size in design units.
    static Size getAdsSize();
    /// Asks the host for an interstitial at once.
    static void showChartBoost(bool force, bool force2, QVChartboostLocation location);
    /// The same for the title's play button, which spares the very first play.
    static void showChartBoostOnPlayButton(bool flag);
    static void showHuaweiSignInButton();
    static void hideHuaweiSignInButton();
};

} // namespace vellora
