#include "common/characters/ModelBase.h"
#include "common/talk/NpcTalking.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "play/GamePlayer.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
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
/// Of a pixel's four channels together: where the room with a character and the room without her differ by less, the
/// blur has left too little of her to judge by.
constexpr int kFaint = 24;
/// How many times nearer the still must lie to the room without a character than to the room with her, for her to
/// count as left out of it. A breath or a blink between the painting and the first frame moves it a little.
constexpr double kClearly = 3;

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
    /// "in the scene", or in the still and why.
    std::string where;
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

/// The characters of the room's layout, shown or hidden by themselves, who speak in the talk as well.
std::vector<ModelBase*> speakingToo(GamePlayer& player, Node& talk) {
    const std::vector<ModelBase*> speakers = player.findAll<ModelBase>(&talk);
    std::vector<ModelBase*> found;
    for (Node* node :
         player.findAll([](Node& each) { return dynamic_cast<ModelBase*>(&each) && Player::isShown(each.getParent()); },
                        player.game()->getSceneJson())) {
        auto* model = dynamic_cast<ModelBase*>(node);
        if (std::ranges::any_of(speakers,
                                [&](const ModelBase* speaker) { return speaker->getModelNo() == model->getModelNo(); }))
            found.push_back(model);
    }
    return found;
}

int differenceBetween(Rgba one, Rgba other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) +
           std::abs(one.a - other.a);
}

/// How far a picture lies, on average where a character shows, from the room painted without her and with her.
struct Likeness {
    double toWithout = 0;
    double toWith = 0;
    int pixels = 0; ///< Where she shows.
};

/// Paints the room as the talk paints its still, once without the character and once with her, and compares the
/// talk's still with both.
Likeness likenessOf(RenderTarget& still, Node& layout, ModelBase& character) {
    const bool visible = character.isVisible();
    character.setVisible(false);
    const Image without = NpcTalking::paintStill(layout)->readImage();
    character.setVisible(true);
    const Image with = NpcTalking::paintStill(layout)->readImage();
    character.setVisible(visible);
    const Image painted = still.readImage();
    Likeness likeness;
    for (size_t i = 0; i < painted.pixels().size(); ++i) {
        if (differenceBetween(with.pixels()[i], without.pixels()[i]) <= kFaint)
            continue;
        ++likeness.pixels;
        likeness.toWithout += differenceBetween(painted.pixels()[i], without.pixels()[i]);
        likeness.toWith += differenceBetween(painted.pixels()[i], with.pixels()[i]);
    }
    if (likeness.pixels > 0) {
        likeness.toWithout /= likeness.pixels;
        likeness.toWith /= likeness.pixels;
    }
    return likeness;
}

RenderTarget* stillOf(Node& talk) {
    for (Node* child : talk.getChildren()) {
        if (auto* still = dynamic_cast<RenderTarget*>(child))
            return still;
    }
    return nullptr;
}

/// The characters of the room who speak in the talk as well and whom its still shows, as its pixels tell: unless the
/// still lies clearly nearer the room painted without her than with her, she is in it.
std::vector<Standing> paintedInStill(GamePlayer& player, Node& talk) {
    RenderTarget* still = stillOf(talk);
    if (!still)
        player.giveUp("the talk has no still");
    std::vector<Standing> painted;
    for (ModelBase* character : speakingToo(player, talk)) {
        const Likeness likeness = likenessOf(*still, *player.game()->getSceneJson(), *character);
        if (likeness.pixels > 0 && likeness.toWithout * kClearly >= likeness.toWith)
            painted.push_back({character->getModelNo(), player.boxOf(*character->getSkeleton()),
                               formatText("in the still (over %d pixels, %.1f from the room without her and %.1f "
                                          "from it with her)",
                                          likeness.pixels, likeness.toWithout, likeness.toWith)});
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
                standing.push_back({model->getModelNo(), player.boxOf(*model->getSkeleton()), "in the scene"});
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
                                  character.modelNo, character.where.c_str(), describe(seen).c_str(),
                                  describe(hiding).c_str(), speaker->getSkeleton()->getDisplayedOpacity());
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

/// A room on the first frame that shows it: its talk, which is built with the room, and who the talk's still shows.
struct Opening {
    Weak<Node> talk;
    std::vector<Standing> painted;
};

/// Taps the room, and waits for the curtain to bring it in.
Opening openTalk(GamePlayer& player, const std::string& room) {
    player.openRoom(room);
    // The talk is built with its room, so the first frame that shows the room shows the still.
    player.waitUntil([&] { return player.game() && player.game()->getGameNumber() != GameNumber::Home; });
    Opening opening{player.find<NpcTalking>(player.game()), {}};
    if (!opening.talk)
        player.giveUp("the room opens without a talk");
    opening.painted = paintedInStill(player, *opening.talk);
    return opening;
}

/// Watches the room, a look every `step`, until its talk has faded and gone: as the speakers fade in, while they
/// talk, and as they fade out with the still. `look` sees the talk first, with the seconds watched. Returns where
/// someone was first seen twice, or nothing.
std::string watchTalk(GamePlayer& player, const Opening& opening, float step,
                      const std::function<void(float watched)>& look) {
    std::string twice;
    for (float watched = 0; opening.talk; watched += step) {
        look(watched);
        if (!opening.talk)
            break;
        if (twice.empty())
            twice = seenTwice(player, *opening.talk, opening.painted);
        if (watched > kLongestOpening)
            player.giveUp("the talk has not ended");
        player.wait(step);
    }
    return twice;
}

using Talks = AtBothWidths;
INSTANTIATE_TEST_SUITE_P(, Talks, kBothWidths, widthName);

TEST_P(Talks, NobodyIsSeenTwice) {
    GamePlayer player({.width = GetParam()});
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.folder);
        const Opening opening = openTalk(player, room.onMap);
        std::optional<float> allIn;
        const std::string twice = watchTalk(player, opening, kLook, [&](float watched) {
            if (!allIn && bothSpeakersIn(player, *opening.talk))
                allIn = watched;
            if (allIn && std::abs(watched - *allIn - kSnapAt) < kLook / 2)
                player.snap(std::string("talks/") + room.folder);
        });
        EXPECT_EQ(twice, "") << "is seen twice";
        player.goHome();
    }
}

/// A room whose layout holds a character who speaks in its talk as well.
struct Staying {
    const char* onMap;
    int modelNo;
};

constexpr int kPrincess = 1;
constexpr Staying kStaying[] = {{"potionp", kPrincess}};

/// How a child lets the talk end: by waiting for it, or by tapping the skip button so many seconds after it can first
/// be tapped.
struct Ending {
    const char* name;
    std::optional<float> skipAfter;
};

/// Into the first line: the button can be tapped once the speakers have faded in, a second before the line begins.
constexpr float kMidTalk = 1.7f;
constexpr Ending kEndings[] = {{"by itself", std::nullopt}, {"skipped at once", 0.0f}, {"skipped mid-talk", kMidTalk}};
/// From a tap on the skip button until the talk has faded and gone.
constexpr float kSkipTakes = 2;
/// Once the talk has gone, for a character's return to have faded in.
constexpr float kComingBack = 2;

/// Whether a child can see the node: shown, drawn at all, and on the screen.
bool isSeen(GamePlayer& player, const Node* node) {
    const Rect screen{{0, 0}, Director::instance().winSize()};
    return Player::isShown(node) && node->getDisplayedOpacity() > 0 && screen.contains(player.boxOf(*node).center());
}

TEST_P(Talks, TheRoomsOwnCharacterComesBack) {
    GamePlayer player({.width = GetParam()});
    for (const Staying& room : kStaying) {
        for (const Ending& ending : kEndings) {
            SCOPED_TRACE(formatText("%s, %s", room.onMap, ending.name));
            const Opening opening = openTalk(player, room.onMap);
            const std::vector<ModelBase*> alsoSpeaking = speakingToo(player, *opening.talk);
            const auto found = std::ranges::find(alsoSpeaking, room.modelNo, &ModelBase::getModelNo);
            ASSERT_NE(found, alsoSpeaking.end()) << "the room has no character " << room.modelNo;
            const Weak<ModelBase> character = *found;
            // Hidden by the talk, she keeps the opacity that she stood in the room with.
            const uint8_t opacity = character->getSkeleton()->getOpacity();

            std::optional<float> tappable, tapped;
            const std::string twice = watchTalk(player, opening, Machine::kFrame, [&](float watched) {
                if (!ending.skipAfter)
                    return;
                if (tapped && watched > *tapped + kSkipTakes)
                    player.giveUp("the skip button has not ended the talk");
                Node* skip = player.find("skip");
                // The curtain takes every touch until it has gone, though it has slid out of sight already.
                if (!tappable && isSeen(player, skip) && player.isIn(player.game()->getGameNumber()))
                    tappable = watched;
                if (!tapped && tappable && watched >= *tappable + *ending.skipAfter) {
                    player.tap(skip);
                    tapped = watched;
                }
            });
            EXPECT_EQ(twice, "") << "is seen twice";
            EXPECT_EQ(tapped.has_value(), ending.skipAfter.has_value()) << "the skip button was never seen";

            ASSERT_TRUE(character);
            player.waitUntil([&] { return character->getSkeleton()->getNumberOfRunningActions() == 0; }, kComingBack);
            EXPECT_TRUE(isDrawn(*character)) << "she has not come back";
            EXPECT_EQ(+character->getSkeleton()->getOpacity(), +opacity) << "she has come back at another opacity";
            player.goHome();
        }
    }
}

} // namespace
} // namespace vellora
