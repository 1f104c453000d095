#include "common/characters/ModelBase.h"
#include "common/talk/NpcTalking.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "play/GamePlayer.h"

#include <algorithm>
#include <optional>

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
/// From the tap on the room to the end of the longest talk.
constexpr float kLongestOpening = 40;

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

/// A character of the room as a child may see it: sharp in the scene, or blurred in the still that the talk took.
struct Standing {
    int modelNo;
    Rect box;
    bool inStill;
};

/// Whether the talk's blurred still hides the scene below it completely.
bool stillCovers(GamePlayer& player, Node& talk) {
    return std::ranges::any_of(player.findAll<RenderTarget>(&talk), [](const RenderTarget* still) {
        return Player::isShown(still->getSprite()) && still->getSprite()->getDisplayedOpacity() == kOpaque;
    });
}

bool isDrawn(const ModelBase& model) {
    return Player::isShown(model.getSkeleton()) && model.getSkeleton()->getDisplayedOpacity() > 0;
}

/// The characters of the room that the still shows: those of its layout that stood there when the talk began.
std::vector<Standing> paintedInStill(GamePlayer& player, const Node& talk) {
    std::vector<Standing> painted;
    for (const ModelBase* model : player.findAll<ModelBase>()) {
        if (!isWithin(model, &talk) && isWithin(model, player.game()->getSceneJson()) && isDrawn(*model))
            painted.push_back({model->getModelNo(), player.boxOf(*model->getSkeleton()), true});
    }
    return painted;
}

/// Where a character who stands in the room and speaks in the talk as well is seen twice: in the still or in the
/// scene, anywhere on the screen that her speaker, once drawn at all, does not hide by being opaque in front of her.
/// Empty when nobody is.
std::string seenTwice(GamePlayer& player, Node& talk, const std::vector<Standing>& painted) {
    const Rect screen{{0, 0}, Director::instance().winSize()};
    std::vector<Standing> standing = painted;
    if (!stillCovers(player, talk)) {
        for (const ModelBase* model : player.findAll<ModelBase>()) {
            if (!isWithin(model, &talk) && isDrawn(*model))
                standing.push_back({model->getModelNo(), player.boxOf(*model->getSkeleton()), false});
        }
    }
    for (const ModelBase* speaker : player.findAll<ModelBase>(&talk)) {
        if (!isDrawn(*speaker))
            continue;
        const bool opaque = speaker->getSkeleton()->getDisplayedOpacity() == kOpaque;
        const Rect hiding = player.boxOf(*speaker->getSkeleton()).grown(kOutlineSlack);
        for (const Standing& character : standing) {
            if (character.modelNo != speaker->getModelNo())
                continue;
            const Rect seen = character.box.intersection(screen);
            const bool hidden =
                opaque && hiding.contains(seen.origin()) && hiding.contains(seen.origin() + seen.size().toVec2());
            if (seen.width > 0 && !hidden)
                return formatText("character %d %s at %s, while the speaker at %s is drawn at %d of 255",
                                  character.modelNo, character.inStill ? "in the still" : "in the scene",
                                  describe(seen).c_str(), describe(hiding).c_str(),
                                  speaker->getSkeleton()->getDisplayedOpacity());
        }
    }
    return {};
}

bool bothSpeakersIn(GamePlayer& player, Node& talk) {
    const std::vector<ModelBase*> speakers = player.findAll<ModelBase>(&talk);
    return speakers.size() == 2 && std::ranges::all_of(speakers, [](const ModelBase* speaker) {
               return speaker->getSkeleton()->getDisplayedOpacity() == kOpaque;
           });
}

/// Taps the room and watches it from the curtain's arrival until its talk has faded and gone: as the speakers fade
/// in, while they talk, and as they fade out with the still.
void watchTalk(GamePlayer& player, const std::string& room, const std::string& snapName) {
    player.openRoom(room);
    // The talk is built with its room, so the first frame that shows the room shows the still.
    player.waitUntil([&] { return player.game() && player.game()->getGameNumber() != GameNumber::Home; });
    const Weak<Node> talk = player.find<NpcTalking>(player.game());
    ASSERT_TRUE(talk) << "the room opens without a talk";
    const std::vector<Standing> painted = paintedInStill(player, *talk);
    std::string twice;
    std::optional<float> allIn;
    for (float watched = 0; talk && twice.empty(); watched += kLook) {
        if (!allIn && bothSpeakersIn(player, *talk))
            allIn = watched;
        if (allIn && std::abs(watched - *allIn - kSnapAt) < kLook / 2)
            player.snap(snapName);
        twice = seenTwice(player, *talk, painted);
        if (watched > kLongestOpening)
            player.giveUp("the talk has not ended");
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
        watchTalk(player, room.onMap, std::string("talks/") + room.folder);
        player.goHome();
    }
}

} // namespace
} // namespace vellora
