// A small child in every room: random taps, drags, second fingers, back keys and trips to the background, during
// talks, dialogs and scene switches, under the sanitizers. Set VELLORA_GESTURES for a longer run.

#include "common/rewards/Star.h"

#include "faults/Child.h"
#include "faults/Stubs.h"
#include <cstdio>

namespace vellora::faults {
namespace {

struct Room {
    const char* name;
    const char* door; ///< The room's node on the home map.
};

constexpr Room kRooms[] = {
    {"bedroom", "princep"},   {"potion", "potionp"},  {"wand", "petsp"},     {"pet", "petp"},
    {"necklace", "diyneckp"}, {"crown", "diytiarap"}, {"dress", "diycloth"}, {"pony", "horsep"},
    {"garden", "garden"},     {"tea", "eatp"},        {"album", "tujianp"},
};
constexpr int kGesturesInCi = 360;
constexpr int kBurst = 60;
/// Every other run has stars to spend, so that purchases are tried too.
constexpr int kPocketMoney = 60;

class RoughHands : public testing::TestWithParam<Room> {};

TEST_P(RoughHands, LeaveTheHomeMapReachableAndTheRoomOpen) {
    const Room& room = GetParam();
    const StubbedDesktop desktop;
    const int gestures = gesturesToMake(kGesturesInCi);
    // VELLORA_SEED gives a long run another child.
    const unsigned seed = static_cast<unsigned>(std::hash<std::string_view>()(room.name) % 100000) +
                          static_cast<unsigned>(gesturesToMake(0, "VELLORA_SEED"));
    GamePlayer player({.width = seed % 2 ? 1366.0f : 1024.0f, .seed = seed, .stars = seed % 3 ? kPocketMoney : 0});
    Child child(player, seed);
    // Runs of other lengths or children may go on side by side, each with pictures of its own.
    const std::string snaps = formatText("faults/%s-%u-%d", room.name, seed, gestures);
    int made = 0;
    try {
        while (made < gestures) {
            player.enterRoom(room.door);
            for (int burst = 0; burst < kBurst && made < gestures; ++burst, ++made)
                child.fidget();
            player.snap(snaps + "-burst");
            // A long run says how far it has come.
            std::fprintf(stderr, "%s: %d gestures\n", room.name, made);
            child.findTheWayHome();
        }
        player.enterRoom(room.door);
        player.goHome();
    } catch (const std::exception& error) {
        player.snap(snaps + "-stuck");
        ADD_FAILURE() << "seed " << seed << ", after " << made << " gestures: " << error.what() << "\n"
                      << child.describeTheGame();
    }
    EXPECT_GE(Star::getTotalStar(), 0);
}

INSTANTIATE_TEST_SUITE_P(, RoughHands, testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<Room>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellora::faults
