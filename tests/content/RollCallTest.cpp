// Every skin, slot, bone, clip and picture that the game asks the cast for by name, and the rules that keep the
// game's own readers and run-time swaps working on them.

#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "rig/Machine.h"
#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace vellora {
namespace {

using Names = std::vector<std::string>;

/// "glove01" to "glove09" from ("glove", 1, 9); "hair01".."hair10" need the width 2, which is the default.
Names numbered(const std::string& stem, int first, int last, int width = 2) {
    Names names;
    for (int n = first; n <= last; ++n) {
        const std::string digits = std::to_string(n);
        // Fills up with zeros to the width: 7 at width 3 gives "007". The max is needed for
        // numbers longer than the width, since a negative count would turn into a huge size.
        names.push_back(stem + std::string(std::max(0, width - int(digits.size())), '0') + digits);
    }
    return names;
}

// Joins two lists in order and keeps duplicates. The first list is taken by value, so the operand
// at the call is left as it was.
Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Splits at spaces. A run of spaces gives no empty names, and min() turns the npos after the last
// word into the end of the text.
Names split(std::string_view words) {
    Names names;
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        if (end > start)
            names.emplace_back(words.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// One skeleton and what is asked of it. An empty list means that nothing of that kind is checked.
struct Asked {
    std::string stem; ///< Under game/skeleton/ unless it starts with "game/".
    Names skins, slots, bones, clips;
    Names swapped{}; ///< Slots whose pictures the game puts in at run time.
};

// The space at the end of the first literal matters: adjacent literals are joined as they stand,
// and without it two slot names would become one.
const Names kDesignSlots = split("wing dress08diy dress08fl dress08zz dress08pl dress06diy dress06fl belt dress04diy "
                                 "dress04fl dress02diy dress05diy dress05fl dress03diy dress01diy");
// Must stay below kDesignSlots, since constants of one file are initialised from top to bottom.
// The last two gloves are spelled out because numbered() would call them "glove10" and "glove11",
// while the slots are "glove010" and "glove011".
const Names kPrincessSwaps = split("crown diytiaray acc diyneck") + numbered("dress", 1, 8) + numbered("glove", 1, 9) +
                             split("glove010 glove011") + kDesignSlots;
const Names kTalk = split("aniIdle aniTalk");
const Names kAtTable = split("aniEat aniDrink");
const Names kGuestTaps = split("aniSmile aniNod aniWink aniWryneck aniIdle01 aniIdle02");
const Names kPetTaps = split("aniNormal aniNod aniWink aniWryneck aniSmile");
// The mane-to-hoof list serves twice in the table below: as slots that must exist and as slots
// whose pictures are swapped.
const Names kPonySwaps =
    split("head clothes01 clothes02 clothes03 clothes04up clothes04down clothes05 wings") + numbered("shoes", 1, 4);
const Names kPetClips = split("aniIdle aniMove1 aniMove2 aniHappy aniUnhappy aniJump aniDrink aniEat");
const Names kPartClips = split("aniIdle aniMove1 aniMove2");

// Builds the table that the roll call and the test of swapped slots both walk through, so a new
// entry here is covered by both. The pony's skins "01" to "07" come from the stem "0" with a width
// of 1.
std::vector<Asked> askedOfTheCast() {
    std::vector<Asked> cast{
        {"princess/princess", numbered("hair", 1, 10), kPrincessSwaps + split("diy handR"), split("mouth cup"),
         kTalk + kAtTable +
             split("aniCoversmile aniHair aniLookdown aniLookup aniSalute aniSmile aniWave aniWow aniIdle2 aniDiy "
                   "aniMagic aniDrinkHand"),
         kPrincessSwaps},
        {"mguest/mguest",
         split("a b"),
         {},
         split("mouth cup"),
         kTalk + kAtTable + kGuestTaps + split("aniShake aniDrinkHand")},
        {"fguest/fguest4",
         split("a b c"),
         {},
         split("mouth cup"),
         kTalk + kAtTable + kGuestTaps + split("aniIdle03 aniSad aniShake aniDrinkHand")},
        {"dog/dog", split("a"), {}, split("mouth"), kTalk + kAtTable + kPetTaps + split("aniSalute")},
        {"cat/cat", split("a"), {}, split("mouth"), kTalk + kAtTable + kPetTaps},
        {"game/01_common/logo", {}, {}, {}, split("animation")},
        {"carriage/carriage", split("01 02"), {}, {}, split("aniIdle aniRun")},
        {"butterfly/butterfly", {}, {}, {}, split("aniIdle aniButterfly")},
        {"p010/grassflow/grassdemon",
         {},
         {},
         {},
         split("aniGrass aniGrass01 aniGrass01jump aniGrass02 aniGrass02look")},
        {"p009/horse/horse01",
         numbered("0", 1, 7, 1),
         kPonySwaps,
         {},
         split("aniIdle01") + numbered("aniSpecial", 1, 3),
         kPonySwaps},
        {"p009/horse/horse02", split("01"), split("box"), numbered("roan", 1, 9) + numbered("dirty", 1, 17),
         split("aniIdle01 aniIdle03 aniTowel") + numbered("aniSpecial", 1, 6) + numbered("aniShower", 1, 2) +
             numbered("aniDryer", 1, 5) + numbered("aniComb", 1, 2)},
        {"p005/magicpet/egg", {}, {}, split("ear feet tail wing"), split("aniIdle aniIdle02 aniJump aniHappy aniHate")},
        {"p003/monster1", {}, {}, {}, split("aniIdle aniMonster")},
        {"p003/monster3", {}, {}, {}, split("aniIdle aniMonster")},
        {"p003/witch", {}, {}, {}, split("aniIdle aniWitch")},
    };
    // Thirteen pets, animal001 to animal013, each followed by four skeletons for its parts, such
    // as "animal001ear": 65 entries in all.
    for (const std::string& pet : numbered("p005/magicpet/animal", 1, 13, 3)) {
        cast.push_back({pet, {}, {}, split("drink"), kPetClips});
        for (const char* part : {"ear", "feet", "tail", "wing"})
            cast.push_back({pet + part, {}, {}, {}, kPartClips});
    }
    for (const std::string& potion : numbered("p005/mgPotion/mgPotion", 1, 10))
        cast.push_back({potion, {}, {}, {}, split("aniMgPotion02")});
    return cast;
}

// Turns a stem of the table into a path: "dog/dog" becomes "game/skeleton/dog/dog", while
// "game/01_common/logo" stays as it is.
std::string pathOf(const std::string& stem) {
    return stem.starts_with("game/") ? stem : "game/skeleton/" + stem;
}

// Looks mainly at the loaded data and the picture files themselves, not at the game code that uses
// them, so the tables in this file have to be kept in step with that code by hand.
class RollCall : public testing::Test {
protected:
    static std::shared_ptr<const skeleton::Data> load(const std::string& stem) {
        const std::string path = pathOf(stem);
        return skeleton::Data::load(path + ".json", path + ".atlas");
    }

    // Stems relative to the content folder, in whatever order the directory gives them.
    static std::vector<std::string> bakedAtlases() {
        const std::string folder = Files::instance().getContentFolder();
        std::vector<std::string> stems;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // The stem is what remains without the content folder in front and the 6 characters of
            // ".atlas" at the end.
            if (entry.path().extension() == ".atlas")
                stems.push_back(
                    entry.path().string().substr(folder.size(), entry.path().string().size() - folder.size() - 6));
        }
        return stems;
    }

    /// The numbers of the pictures NNN.png in a folder.
    static std::set<int> numbersIn(const std::string& folder) {
        std::set<int> numbers;
        for (const auto& entry : std::filesystem::directory_iterator(Files::instance().getContentFolder() + folder)) {
            const std::string name = entry.path().filename().string();
            // Seven characters are three digits and ".png": "004.png" gives 4, while
            // "clothes000.png" is too long and stays out. The set is ordered, which lets a caller
            // read the smallest and largest number off its ends.
            if (name.size() == 7 && name.ends_with(".png") && std::isdigit(name[0]))
                numbers.insert(std::stoi(name.substr(0, 3)));
        }
        return numbers;
    }

    Machine machine;
};

TEST_F(RollCall, EveryoneHasTheSkinsSlotsBonesAndClipsThatTheGameNames) {
    for (const Asked& asked : askedOfTheCast()) {
        SCOPED_TRACE(asked.stem);
        const auto data = load(asked.stem);
        ASSERT_TRUE(data);
        // Missing names are expected rather than asserted, so one run lists everything that a
        // skeleton lacks. A skeleton that does not load at all ends the test.
        for (const std::string& skin : asked.skins)
            EXPECT_TRUE(data->findSkin(skin)) << "skin " << skin;
        for (const std::string& slot : asked.slots)
            EXPECT_TRUE(data->findSlot(slot)) << "slot " << slot;
        for (const std::string& bone : asked.bones)
            EXPECT_TRUE(data->findBone(bone)) << "bone " << bone;
        for (const std::string& clip : asked.clips)
            EXPECT_TRUE(data->findClip(clip)) << "clip " << clip;
    }
}

TEST_F(RollCall, TalkingMovesOnlyTheMouthSinceItPlaysOverEveryOtherClip) {
    for (const char* stem : {"princess/princess", "mguest/mguest", "fguest/fguest4", "dog/dog", "cat/cat"}) {
        SCOPED_TRACE(stem);
        const auto data = load(stem);
        ASSERT_TRUE(data && data->findClip("aniTalk") && data->findSlot("mouth"));
        const skeleton::Clip& talk = *data->findClip("aniTalk");
        // An empty clip would pass the loop below without a single check.
        EXPECT_FALSE(talk.channels.empty());
        for (const skeleton::Channel& channel : talk.channels) {
            // Checked before the target is looked up, because the target of a channel is an index
            // whose meaning depends on what it drives: a slot for Shows, a bone for Move, Turn and
            // Scale.
            EXPECT_EQ(channel.drives, skeleton::Channel::Drives::Shows);
            EXPECT_EQ(data->slots.at(channel.target).name, "mouth");
        }
    }
}

TEST_F(RollCall, SwappedSlotsHaveAPlaceAndSizeOfTheirOwnThatNoClipTakesAway) {
    for (const Asked& asked : askedOfTheCast()) {
        if (asked.swapped.empty())
            continue;
        SCOPED_TRACE(asked.stem);
        const auto data = load(asked.stem);
        ASSERT_TRUE(data && data->defaultSkin());
        for (const std::string& name : asked.swapped) {
            const skeleton::SlotData* slot = data->findSlot(name);
            ASSERT_TRUE(slot) << name;
            // Skins and channels refer to a slot by its index, which is its distance from the
            // start of the array. This relies on findSlot returning a pointer into that array.
            const auto index = static_cast<std::size_t>(slot - data->slots.data());
            const auto setup = data->defaultSkin()->find(index, slot->setupAttachment);
            // The picture put in at run time takes the place and size of the setup attachment, so
            // that one must exist and be a plain region with an area.
            ASSERT_TRUE(setup && setup->isRegion()) << name;
            EXPECT_GT(setup->size.width * setup->size.height, 0) << name;
            for (const skeleton::Clip& clip : data->clips) {
                // A clip that keys this slot's attachment would replace the picture that the game
                // has put in, and the clothing would vanish as soon as the clip played.
                for (const skeleton::Channel& channel : clip.channels)
                    EXPECT_FALSE(channel.drives == skeleton::Channel::Drives::Shows && channel.target == index)
                        << clip.name << " keys the pictures of " << name;
            }
        }
    }
}

TEST_F(RollCall, EverySkeletonStandsOnAnUnmovedRootAndAnAtlasOfUnturnedPictures) {
    const auto stems = bakedAtlases();
    ASSERT_FALSE(stems.empty());
    for (const std::string& stem : stems) {
        SCOPED_TRACE(stem);
        const auto data = skeleton::Data::load(stem + ".json", stem + ".atlas");
        ASSERT_TRUE(data);
        const skeleton::BoneData* root = data->findBone("root");
        // The root has to be the first bone as well as the one without a parent, since the check
        // on the clips below knows it by the index 0.
        ASSERT_TRUE(root && root == &data->bones.front() && !root->parent);
        EXPECT_EQ(root->setup.position, Vec2(0, 0));
        EXPECT_EQ(root->setup.rotation, 0);
        EXPECT_EQ(root->setup.scale, Vec2(1, 1));
        for (const skeleton::Clip& clip : data->clips) {
            for (const skeleton::Channel& channel : clip.channels) {
                // Index 0 means the root only for channels that drive bones. For a channel that
                // shows pictures it is the first slot, which clips are free to key.
                const bool drivesBone = channel.drives == skeleton::Channel::Drives::Move ||
                                        channel.drives == skeleton::Channel::Drives::Turn ||
                                        channel.drives == skeleton::Channel::Drives::Scale;
                EXPECT_FALSE(drivesBone && channel.target == 0) << clip.name << " moves the root";
            }
        }
        const std::string atlas = Files::instance().read(stem + ".atlas").value_or("");
        // The atlas has to open with a newline and close with one, so both ends are checked on the
        // raw text.
        EXPECT_TRUE(atlas.starts_with('\n') && atlas.ends_with('\n'));
        EXPECT_EQ(atlas.find("rotate: true"), std::string::npos);
    }
}

TEST_F(RollCall, AOneShotClipLeavesNoLimbAstrayThatTheIdleWouldNotPutBack) {
    using Drives = skeleton::Channel::Drives;
    Names stems = split("princess/princess mguest/mguest fguest/fguest4 dog/dog cat/cat p009/horse/horse01 "
                        "p003/monster1 p003/monster3 p003/witch butterfly/butterfly");
    stems = stems + numbered("p005/magicpet/animal", 1, 13, 3);
    for (const std::string& stem : stems) {
        SCOPED_TRACE(stem);
        const auto data = load(stem);
        ASSERT_TRUE(data);
        // The pony horse01 is asked for "aniIdle01" and not for "aniIdle", so that name stands in
        // where the first is missing.
        const skeleton::Clip* idle =
            data->findClip("aniIdle") ? data->findClip("aniIdle") : data->findClip("aniIdle01");
        ASSERT_TRUE(idle);
        // The bones that the idle moves, turns or scales. Whatever another clip does to them is
        // undone once the idle plays again, so they need no check.
        std::set<std::size_t> putBack;
        for (const skeleton::Channel& channel : idle->channels) {
            if (channel.drives == Drives::Move || channel.drives == Drives::Turn || channel.drives == Drives::Scale)
                putBack.insert(channel.target);
        }
        for (const skeleton::Clip& clip : data->clips) {
            // The talking mouth plays over the others on a track of its own.
            if (&clip == idle || clip.name == "aniTalk")
                continue;
            // A fresh pose for each clip, set to the clip's last moment, so one clip's ending
            // cannot colour the next one's result.
            skeleton::Pose pose(data);
            clip.apply(pose, clip.duration);
            for (const skeleton::Bone& bone : pose.bones()) {
                // What is left are bones that the idle never touches. Suppose a clip ends with
                // such a bone 3 units from its place: nothing would bring it back, and the limb
                // would stay there during the idle.
                if (putBack.contains(static_cast<std::size_t>(bone.data - data->bones.data())))
                    continue;
                const skeleton::Placement &now = bone.local, &rest = bone.data->setup;
                EXPECT_NEAR(now.position.x, rest.position.x, 0.5f) << clip.name << " " << bone.data->name;
                EXPECT_NEAR(now.position.y, rest.position.y, 0.5f) << clip.name << " " << bone.data->name;
                EXPECT_NEAR(now.rotation, rest.rotation, 0.5f) << clip.name << " " << bone.data->name;
                EXPECT_NEAR(now.scale.x, rest.scale.x, 0.01f) << clip.name << " " << bone.data->name;
                EXPECT_NEAR(now.scale.y, rest.scale.y, 0.01f) << clip.name << " " << bone.data->name;
            }
        }
    }
}

TEST_F(RollCall, ThePetsAndThePrincessStandOnTheirOriginAtTheirSize) {
    struct Size {
        std::string stem;
        float width, height;
    };
    // These are upper limits for the whole idle. At rest the height must also exceed half the
    // limit: more than 350 for the princess and more than 200 for a pet.
    std::vector<Size> sizes{{"princess/princess", 420, 700}};
    for (const std::string& pet : numbered("p005/magicpet/animal", 1, 13, 3))
        sizes.push_back({pet, 310, 400});
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.stem);
        const Handle<SkeletonNode> node = SkeletonNode::create(load(size.stem));
        ASSERT_TRUE(node);
        node->update(0);
        const Rect rest = node->getBoundingBox();
        EXPECT_GT(rest.height, size.height / 2);
        // Feet on the origin, give or take 25, and centred over it within 40, so that a node's
        // position is where the figure stands.
        EXPECT_NEAR(rest.y, 0, 25);
        EXPECT_NEAR(rest.midX(), 0, 40);
        node->playClip(0, "aniIdle", false);
        // The idle is played once, not looped; a looping track would never become empty and this
        // loop would not end.
        while (node->getCurrent(0)) {
            node->update(0.1f);
            EXPECT_LE(node->getBoundingBox().width, size.width);
            EXPECT_LE(node->getBoundingBox().height, size.height);
        }
    }
}

TEST_F(RollCall, EveryWardrobeFolderHasEveryItemAndAnEmptyPart) {
    // A folder holds the pictures of one part of an outfit, numbered by item. The flag is false
    // for the dresses' parts, since a dress need not have every part.
    struct Folder {
        std::string path;
        int items;
        bool everyItemHasThePart = true;
    };
    const std::string princess = "game/03_minigame/P002/clothes/", pony = "game/03_minigame/P009/clothes/";
    std::vector<Folder> folders{{princess + "crown", 10}, {princess + "acc", 10}};
    for (const std::string& dress : numbered("dress", 1, 8))
        folders.push_back({princess + dress, 10, false});
    // Eleven gloves with five items each, the last two again named by hand because of their extra
    // zero.
    for (const std::string& glove : numbered("glove", 1, 9) + split("glove010 glove011"))
        folders.push_back({princess + glove, 5});
    folders.push_back({pony + "head", 6});
    for (const std::string& clothes : numbered("clothes", 1, 5) + split("wings"))
        folders.push_back({pony + clothes, 7});
    for (const std::string& shoes : numbered("shoes", 1, 4))
        folders.push_back({pony + shoes, 6});

    std::set<int> dresses;
    EXPECT_TRUE(Files::instance().exists(princess + "clothes000.png"));
    for (const Folder& folder : folders) {
        SCOPED_TRACE(folder.path);
        // Must be asserted first, since numbersIn() opens the folder with an iterator that throws
        // when there is none.
        ASSERT_TRUE(Files::instance().isFolder(folder.path));
        const std::set<int> numbers = numbersIn(folder.path);
        ASSERT_FALSE(numbers.empty());
        EXPECT_GE(*numbers.begin(), 1) << "000.png would stand for no item";
        EXPECT_LE(*numbers.rbegin(), folder.items);
        // The numbers are distinct and lie between 1 and the number of items, so having as many of
        // them as there are items proves that none is missing: ten numbers within 1 to 10 can only
        // be all ten.
        if (folder.everyItemHasThePart)
            EXPECT_EQ(numbers.size(), std::size_t(folder.items));
        else
            dresses.insert(numbers.begin(), numbers.end());
        // The picture for wearing nothing there. Its longer name keeps it out of the count above.
        EXPECT_TRUE(Files::instance().exists(folder.path + "/clothes000.png"));
    }
    // Gathered over the eight dress folders together: each of the ten dresses must turn up in at
    // least one of them.
    EXPECT_EQ(dresses.size(), 10u) << "a dress without a single part";
    for (const std::string& picture : numbered("roan", 1, 9) + split("horsedirty horsedrop"))
        EXPECT_TRUE(Files::instance().exists("game/03_minigame/P009/" + picture + ".png")) << picture;
}

TEST_F(RollCall, ADesignedSkirtEndsAboveTheFeetWhereTheAlbumsIconIsCut) {
    // The skirt's box on the princess runs from 310 above her feet to 16 below them.
    constexpr float kBelowTheFeet = 16.0f / 326;
    const std::string designs = "game/03_minigame/P008/clothesdiy/";
    int pictures = 0;
    for (const char* folder : {"dress08", "dress08fl", "dress08pl"}) {
        // A folder that is absent is passed over; the count at the end makes sure that enough
        // pictures were looked at all the same.
        if (!Files::instance().isFolder(designs + folder))
            continue;
        for (const auto& entry :
             std::filesystem::directory_iterator(Files::instance().getContentFolder() + designs + folder)) {
            const Image picture = Image::load(entry.path().string());
            ASSERT_GT(picture.height(), 0) << entry.path();
            ++pictures;
            // Starts at the first row that lies wholly below the feet. For a picture 200 high, 200
            // * (1 - 16 / 326) is about 190.2, so rows 191 to 199 must be fully transparent.
            for (int y = static_cast<int>(picture.height() * (1 - kBelowTheFeet)) + 1; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    ASSERT_EQ(picture.at(x, y).a, 0) << entry.path() << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(pictures, 30);
}

TEST_F(RollCall, TheSharedPicturesThatTheFrameworkTakesAsGivenAreThere) {
    struct Given {
        const char* file;
        int smallest, largest; ///< Of either side.
    };
    // The transparent picture is also the home menu's hidden "back to title" button, so it must stay tiny; the flash is
    // scaled a thousandfold; the brush's stroke is 3.4 times its size.
    for (const Given& given :
         {Given{"base/none.png", 1, 2}, Given{"snapshotEffect.png", 4, 64}, Given{"pen/solid_brush.png", 24, 32},
          Given{"snapshotBg.png", 400, 2000}, Given{"button/menu.png", 64, 128},
          Given{"button/music_def_on.png", 64, 128}, Given{"button/music_def_off.png", 64, 128}}) {
        SCOPED_TRACE(given.file);
        const Image image = Image::load(given.file);
        ASSERT_FALSE(image.empty());
        // The shorter side is held against the lower limit and the longer side against the upper
        // one, which bounds both sides with two checks.
        EXPECT_GE(std::min(image.width(), image.height()), given.smallest);
        EXPECT_LE(std::max(image.width(), image.height()), given.largest);
    }
    const Image none = Image::load("base/none.png"), flash = Image::load("snapshotEffect.png");
    for (const Rgba pixel : none.pixels())
        EXPECT_EQ(pixel.a, 0);
    for (const Rgba pixel : flash.pixels())
        EXPECT_EQ(pixel, (Rgba{255, 255, 255, 255}));

    const Image brush = Image::load("pen/solid_brush.png");
    // Solid white in the middle and nearly clear in the corner, which a filled square could not
    // satisfy.
    EXPECT_EQ(brush.at(brush.width() / 2, brush.height() / 2), (Rgba{255, 255, 255, 255}));
    EXPECT_LT(brush.at(0, 0).a, 32) << "the brush is round";

    const Image gray = Image::load("dotGray.png"), white = Image::load("dotWhite.png");
    ASSERT_FALSE(gray.empty() || white.empty());
    EXPECT_EQ(std::pair(gray.width(), gray.height()), std::pair(white.width(), white.height()));
}

TEST_F(RollCall, EveryPictureWithATwinHasNoOtherUnderscoreAndTheTwinsSize) {
    // Pictures are swapped by cutting their name at its last underscore.
    const Names suffixes = split("opened selected p l 01 a");
    // Not twins: the hanging part of a tea table's cloth is a sprite of its own.
    const std::string notTwins = "game/03_minigame/P011/tablecloth";
    const std::string folder = Files::instance().getContentFolder();
    int twins = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string().substr(folder.size());
        const std::size_t cut = path.rfind('_');
        // An underscore before the last slash belongs to a folder's name, as in
        // "game/01_common/logo.png", and says nothing about a twin.
        if (!path.ends_with(".png") || cut == std::string::npos || cut < path.rfind('/'))
            continue;
        // The 5 stands for the underscore and ".png": in "a/menu_p.png" the cut is at 6 and the
        // length is 12, which leaves 1 character, "p", and the base "a/menu".
        const std::string suffix = path.substr(cut + 1, path.size() - cut - 5), base = path.substr(0, cut);
        // A known ending is not enough: without a picture of the base name beside it, the file is
        // no twin.
        if (std::ranges::find(suffixes, suffix) == suffixes.end() || !Files::instance().exists(base + ".png"))
            continue;
        SCOPED_TRACE(path);
        ++twins;
        // Searches from the last slash on, so underscores in folder names are allowed. A second
        // one in the file name would make the cut ambiguous.
        EXPECT_EQ(base.find('_', base.rfind('/')), std::string::npos);
        // The cloth is excused from the comparison of sizes only; the rule for its name has been
        // checked by now.
        if (path.starts_with(notTwins))
            continue;
        const Image twin = Image::load(path), original = Image::load(base + ".png");
        EXPECT_EQ(std::pair(twin.width(), twin.height()), std::pair(original.width(), original.height()));
    }
    EXPECT_GT(twins, 0);
    // The loop sees just the files that are there and cannot notice a twin that is missing, so
    // these are asked for by name.
    for (const char* implied : {"button/menu_opened.png", "button/snapshot/facebook_selected.png",
                                "button/snapshot/email_selected.png", "button/snapshot/photos_selected.png"})
        EXPECT_TRUE(Files::instance().exists(implied)) << implied;
}

} // namespace
} // namespace vellora
