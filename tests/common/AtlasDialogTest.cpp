/*
 * Opens the album dialog in a played scene and closes it again, checking what it asks of the host
 * and which textures stay in the cache.
 */
#include "game/album/AtlasDialog.h"

#include "doubles/RecordingHost.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/host/HostAction.h"
#include "framework/utils/QVUtils.h"
#include "rig/Player.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(AlbumDialog, TheBannerGivesWayAndComesBackOnlyIfItWasThere) {
    Player player;
    RecordingHost host;
    QVUtils::start();
    // The space after the number keeps action 1 from matching the text of action 12.
    const auto wasTold = [&](int action) { return host.take().find(formatText("V%d ", action)) != std::string::npos; };
    for (const bool banner : {true, false}) {
        host.answers[HostAction::AdsVisible] = banner ? "Y" : "N";
        AtlasDialog::create(AtlasType::Crown)->show(&player.scene(), 10);
        player.wait(1);
        EXPECT_EQ(wasTold(HostAction::HideAds), banner);
        // Both passes now get the same answer, so whether the banner returns must depend on what
        // was seen at the opening.
        host.answers[HostAction::AdsVisible] = "N";
        player.tap("close");
        player.wait(1);
        EXPECT_EQ(wasTold(HostAction::ShowAds), banner);
    }
}

TEST(AlbumDialog, ItsPicturesGoWithIt) {
    Player player;
    RecordingHost host;
    QVUtils::start();
    const TextureCache& textures = Director::instance().textures();
    const size_t before = textures.size();
    AtlasDialog::create(AtlasType::Crown)->show(&player.scene(), 10);
    player.wait(1);
    // Without new textures while the dialog is open, the last check would prove nothing.
    ASSERT_GT(textures.size(), before);
    player.tap("close");
    player.wait(2);
    EXPECT_LE(textures.size(), before);
}

} // namespace
} // namespace vellora
