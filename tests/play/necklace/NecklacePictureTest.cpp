#include "Moves.h"

#include "common/menus/LockHelper.h"
#include "common/saves/GameManager.h"
#include "framework/utils/QVUtils.h"
#include "game/necklace/Gem.h"
#include "game/necklace/Necklace.h"

namespace vellora::necklace {
namespace {

/// The pendant that takes the most room on a strand, and hangs lowest below it.
constexpr int kPearlOyster = 23;
constexpr int kMostClicks = 30;

/// Taps an item of the open list, and buys it when it has a price.
void chooseOrBuy(GamePlayer& player, LockCategory category, int index) {
    const bool priced = LockHelper::getItemLockStatus(category, index + 1) == LockStatus::Price;
    choose(player, index);
    if (priced)
        player.confirmPurchase();
}

/// Only the strands of the chain in use take gems, since she picks the chain first.
size_t gemsOn(const P006_Necklace& workshop) {
    return workshop.getSmallNecklace()->getGems().size() + workshop.getLargeNecklace()->getGems().size();
}

/// Clicks the gem until the strands in use are full, so that each of their ends holds one.
void fillWith(GamePlayer& player, const P006_Necklace& workshop, int kind) {
    chooseOrBuy(player, LockCategory::Gem, kind);
    for (int clicks = 1, still = 0; still < 3 && clicks < kMostClicks; ++clicks) {
        const size_t before = gemsOn(workshop);
        choose(player, kind);
        still = gemsOn(workshop) == before ? still + 1 : 0;
    }
}

using Style = std::tuple<float, int>;
class NecklacePicture : public testing::TestWithParam<Style> {};
INSTANTIATE_TEST_SUITE_P(, NecklacePicture,
                         testing::Combine(kBothWidths, testing::Range(0, P006_Necklace::kStyleCount)),
                         [](const auto& info) {
                             return formatText("Style%d_%d", std::get<1>(info.param) + 1,
                                               static_cast<int>(std::get<0>(info.param)));
                         });

TEST_P(NecklacePicture, KeepsTheWholeChainWithItsLargestGemsAtBothEnds) {
    const auto [width, style] = GetParam();
    const std::string name = QVUtils::stringAddInt("necklace/whole", style + 1, 2);
    GamePlayer player({.width = width, .stars = 10});
    const P006_Necklace& workshop = enterWorkshop(player);
    openCategory(player, NecklaceMenuLayer::kStyles);
    chooseOrBuy(player, LockCategory::NecklaceStyle, style);
    openCategory(player, NecklaceMenuLayer::kGems);
    fillWith(player, workshop, kPearlOyster);
    player.snap(name + "-design");
    goToShow(player);
    player.wait(2);
    player.snap(name + "-show");
    player.tapWhenReady("next");
    player.collectRewards(true, name + "-keep");

    const Image saved = Image::load(GameManager::sharedGameManager()->getDiyFilePath(AtlasType::Necklace, 1));
    ASSERT_GT(saved.width(), 0);
    // Anything painted on the picture's edge has been cut there.
    const Rect painted = saved.paintedPart();
    EXPECT_GE(painted.x, 1);
    EXPECT_GE(painted.y, 1);
    EXPECT_LE(painted.x + painted.width, static_cast<float>(saved.width() - 1));
    EXPECT_LE(painted.y + painted.height, static_cast<float>(saved.height() - 1));
}

} // namespace
} // namespace vellora::necklace
