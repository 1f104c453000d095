#include "common/characters/ModelBase.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "play/GamePlayer.h"

#include <algorithm>

namespace vellora {
namespace {

/// A room of the map that opens with a talk, and the name of its screenshot.
struct Room {
    const char* onMap;
    const char* folder;
};

constexpr Room kRooms[] = {{"princep", "bedroom"},   {"potionp", "potion"},  {"petsp", "wand"},     {"petp", "pet"},
                           {"diyneckp", "necklace"}, {"diytiarap", "crown"}, {"diycloth", "dress"}, {"horsep", "pony"},
                           {"garden", "garden"},     {"eatp", "tea"}};

/// What the blur and a breath may add to a character's outline.
constexpr float kOutlineSlack = 12;
constexpr float kLook = 0.1f;
/// Into the first line.
constexpr float kSnapAt = 1.5f;
constexpr uint8_t kOpaque = 255;

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

std::string describe(const Rect& box) {
    return formatText("(%.0f, %.0f) to (%.0f, %.0f)", box.minX(), box.minY(), box.maxX(), box.maxY());
}

/// Where a character who stands in the room and speaks in its talk as well is seen twice, once sharp and once in the
/// blurred still: anywhere on the screen that its speaker does not hide. Empty when nobody is.
std::string seenTwice(GamePlayer& player, const Node& talk) {
    const Rect screen{{0, 0}, Director::instance().winSize()};
    std::vector<const ModelBase*> speakers;
    std::vector<const ModelBase*> standing;
    for (const ModelBase* model : player.findAll<ModelBase>())
        (isWithin(model, &talk) ? speakers : standing).push_back(model);
    for (const ModelBase* character : standing) {
        for (const ModelBase* speaker : speakers) {
            if (character->getModelNo() != speaker->getModelNo())
                continue;
            const Rect seen = player.boxOf(*character->getSkeleton()).intersection(screen);
            const Rect hiding = player.boxOf(*speaker->getSkeleton()).grown(kOutlineSlack);
            if (seen.width > 0 &&
                !(hiding.contains(seen.origin()) && hiding.contains(seen.origin() + seen.size().toVec2())))
                return formatText("character %d at %s, behind the speaker at %s", character->getModelNo(),
                                  describe(seen).c_str(), describe(hiding).c_str());
        }
    }
    return {};
}

/// Watches the talk of the room that has just opened from the moment that both speakers are in until they go.
void watchTalk(GamePlayer& player, const std::string& snapName) {
    Node* talk = player.waitFor("talk");
    const auto speakersIn = [&] {
        const std::vector<ModelBase*> speakers = player.findAll<ModelBase>(talk);
        return speakers.size() == 2 && std::ranges::all_of(speakers, [](const ModelBase* speaker) {
                   return speaker->getSkeleton()->getOpacity() == kOpaque;
               });
    };
    player.waitUntil(speakersIn, 3);
    std::string twice;
    for (float watched = 0; twice.empty() && speakersIn(); watched += kLook) {
        if (std::abs(watched - kSnapAt) < kLook / 2)
            player.snap(snapName);
        twice = seenTwice(player, *talk);
        player.wait(kLook);
    }
    EXPECT_EQ(twice, "") << "is seen twice";
}

using Talks = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Talks, kBothWidths, widthName);

TEST_P(Talks, NobodyIsSeenTwice) {
    GamePlayer player({.width = GetParam()});
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.folder);
        player.enterRoom(room.onMap);
        watchTalk(player, std::string("talks/") + room.folder);
        player.goHome();
    }
}

} // namespace
} // namespace vellora
