/*
 * Listens to the talk between a guest and the princess that opens a scene. The room picks a row of
 * the talk table, and the tests look up that same row to learn which texts, sounds and durations
 * to expect. Time is then moved forward by those durations while subtitles, sounds and the room's
 * diary are checked. Skipping ends the talk; leaving cuts it off.
 */
#include "common/Common.h"
#include "common/talk/NpcTalking.h"
#include "engine/text/Label.h"
#include "play/PracticeRoom.h"
#include "rig/RecordingAudio.h"
#include "tables/AnimeTemplate.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

class Talk : public testing::Test {
protected:
    // Can be called again within a test: it opens a new room and replaces the row. The row is
    // looked up by the key the talk reports, so nothing is assumed about which one was picked.
    void begin(GameNumber game = GameNumber::Crown) {
        Common::sound.preload(Common::getGameGroup(game));
        room = PracticeRoom::open(player, {.game = game, .talks = true});
        row = *findRow<AnimeTemplate>(player.find<NpcTalking>()->getRowKey());
    }
    // Joins the labels that are not fully transparent. If both speakers' lines were visible at
    // once, the joined text would match neither.
    std::string subtitles() const {
        std::string text;
        for (const Label* label : player.findAll<Label>(player.find("talk")))
            text += label->getOpacity() > 0 ? label->getText() : "";
        return text;
    }

    PracticePlayer player{{.width = 1024}};
    PracticeRoom* room = nullptr;
    AnimeTemplate row;
};

TEST_F(Talk, TheGuestSpeaksThenThePrincessAndThenTheSceneIsThePlayers) {
    begin();
    EXPECT_TRUE(row.key.starts_with("P007:"));
    EXPECT_EQ(room->getNpcGuest(), row.guestModelNo);
    player.wait(2.3f);
    EXPECT_EQ(subtitles(), row.guestText);
    EXPECT_EQ(player.timesHeard(row.guestSound), 1);
    EXPECT_EQ(player.timesHeard(row.princessSound), 0);
    player.wait(row.guestDuration + 1);
    EXPECT_EQ(subtitles(), row.princessText);
    EXPECT_EQ(player.timesHeard(row.princessSound), 1);

    // The talk must still be running 0.8 seconds after the princess's last word and be over one
    // second later.
    player.wait(row.princessDuration + 0.8f);
    EXPECT_EQ(room->diary, "");
    player.wait(1);
    EXPECT_EQ(room->diary, "talked;");
    EXPECT_FALSE(player.find("talk") || player.find("skip"));
    player.tap("photo");
    player.wait(0.7f);
    EXPECT_FALSE(player.find("snapshot")) << "the camera waits for the taps on the skip button to end";
}

TEST_F(Talk, ThePrincessOpensTheOneTalkThatIsHers) {
    // The pick changes with the time, so the clock is moved and the room opened again until her
    // row turns up, at most 50 times.
    for (int tries = 0; tries < 50 && !row.princessFirst; ++tries) {
        player.skipTime(1);
        begin(GameNumber::PotionBrewing);
    }
    ASSERT_TRUE(row.princessFirst);
    player.wait(2.3f);
    EXPECT_EQ(subtitles(), row.princessText);
    player.wait(row.princessDuration + 1);
    EXPECT_EQ(subtitles(), row.guestText);
}

TEST_F(Talk, NoTouchReachesTheSceneAndNoVoiceFollowsAnEarlySkip) {
    begin();
    room->menu->setPositionX(880);
    // A tap during the talk must not reach the menu. The same tap at the end of the test selects
    // category 1, which proves that the button can be hit here.
    player.tap("category1");
    EXPECT_EQ(room->menu->getSelectedCategory(), 0);

    player.wait(0.5f);
    player.tap("skip");
    // The second tap must not end the talk again, so the diary holds a single entry.
    player.tap("skip");
    player.wait(5);
    EXPECT_EQ(room->diary, "talked;");
    EXPECT_EQ(player.timesHeard(row.guestSound) + player.timesHeard(row.princessSound), 0);
    player.tap("category1");
    EXPECT_EQ(room->menu->getSelectedCategory(), 1);
}

TEST_F(Talk, LeavingCutsTheVoiceWithoutEndingTheTalk) {
    begin();
    player.wait(2.1f);
    const std::string voice = Common::sound.getSoundFilePath(row.guestSound);
    // Makes sure that the voice is really playing, since the silence after Back would prove
    // nothing otherwise.
    ASSERT_TRUE(player.audio().isPlaying(voice));
    player.pressKey(Key::Back);
    EXPECT_FALSE(player.audio().isPlaying(voice));
    player.wait(0.5f);
    // The entry for a finished talk must be missing: leaving does not count as having listened.
    EXPECT_EQ(room->diary, "leaving;");
}

} // namespace
} // namespace vellora
