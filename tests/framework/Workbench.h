#pragma once

#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "framework/nodes/QVLayer.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "rig/Folders.h"
#include "rig/Player.h"

#include <gtest/gtest.h>

namespace vellora {

/// A player in front of an empty scene, with a few small files of the test's own before the game's content.
class Workbench : public testing::Test {
protected:
    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kGreen{0, 255, 0, 255};
    static constexpr Rgba kBlue{0, 0, 255, 255};
    static constexpr Rgba kNothing{0, 0, 0, 255};
    static constexpr Vec2 kSpot{400, 300};

    Workbench() {
        Files::instance().setSearchPaths({scratchFolder(), ""});
        picture(QVSprite::kPlaceholderFile, 2, 2, {});
        picture("red.png", 100, 100, kRed);
        picture("green.png", 100, 50, kGreen);
        picture("blue.png", 40, 40, kBlue);
    }

    /// The effects that the test registered go with it.
    ~Workbench() override { QVUtils::clearAllEffect(); }

    static void write(const std::string& file, const std::string& text) {
        Files::instance().createFolder(Files::folderOf(scratchFolder() + file));
        Files::instance().write(scratchFolder() + file, text);
    }

    static void picture(const std::string& file, int width, int height, Rgba color) {
        Files::instance().createFolder(Files::folderOf(scratchFolder() + file));
        Image(width, height, color).save(scratchFolder() + file);
    }

    /// Writes "doll.json" and "doll.atlas": a red body of 100 x 100 at the root, and an arm at (100, 0) whose blue
    /// hand lies 20 further out.
    static void writeDoll() {
        write("doll.atlas", "\nred.png\nbody\n  size: 100, 100\n\nblue.png\nhand\n  size: 40, 40\n");
        write("doll.json", R"({
            "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "at": [100, 0]}],
            "slots": [{"name": "body", "bone": "root", "shows": "body"},
                      {"name": "hand", "bone": "arm", "shows": "hand"}, {"name": "bare", "bone": "root"}],
            "skins": {"default": {"body": {"body": {}}, "hand": {"hand": {"at": [20, 0]}}},
                      "cold": {"body": {"body": {"picture": "hand", "size": [100, 100]}}}},
            "clips": {"lift": {"channels": [{"bone": "arm", "drives": "move", "keys": [[0, [0, 0]], [1, [0, 100]]]}],
                               "events": [[0.25, "tick", "a"], [0.5, "tick", "b"]]},
                      "twist": {"channels": [{"bone": "arm", "drives": "turn", "keys": [[0, 90], [1, 90]]},
                                             {"bone": "arm", "drives": "scale", "keys": [[0, 2]]}]}}})");
    }

    /// A sprite in `parent`, or else in the scene.
    QVSprite* sprite(Vec2 position = kSpot, const std::string& file = "red.png", Node* parent = nullptr) {
        QVSprite* made = QVSprite::create(file);
        made->setPosition(position);
        (parent ? parent : &player.scene())->addChild(made);
        return made;
    }

    /// The colour on the screen as 0xRRGGBB, which a failure prints legibly.
    int shown(Vec2 world) { return hex(player.pixelAt(world)); }
    static int hex(Rgba color) { return color.r << 16 | color.g << 8 | color.b; }

    static testing::AssertionResult isAt(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
        if (distanceBetween(actual, expected) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "is at " << actual.x << ", " << actual.y;
    }

    size_t missingCount() const { return player.logLines(Log::Level::Missing).size(); }

    Player player;
};

} // namespace vellora
