/*
 * Provides one small puppet as atlas and skeleton text, with a loader for tests that need no real
 * page. Tests work out their expected numbers from these texts and also spoil them by replacing
 * the first match of a phrase, so both the values and the order of entries matter. Moving an entry
 * can make an edit hit another spot without any error.
 */
#pragma once

#include "rig/Folders.h"
#include "skeleton/Data.h"

namespace vellora::puppet {

/// A page of 8 x 8 pixels: "left" and "right" are its halves, and "cut" is the left one with edges cut off.
inline const std::string kAtlas = R"(
page.png
format: RGBA8888
left
  xy: 0, 0
  size: 4, 8
right
  xy: 4, 0
  size: 4, 8
cut
  size: 4, 8
  orig: 8, 16
  offset: 4, 0
)";

/// An arm that points up from (100, 0), with a hand 50 further on.
inline const std::string kSkeleton = R"({
"bones": [{"name": "root"},
          {"name": "arm", "parent": "root", "at": [100, 0], "turn": 90, "scale": [2, 2]},
          {"name": "hand", "parent": "arm", "at": [25, 0]}],
"slots": [{"name": "body", "bone": "root", "shows": "body"}, {"name": "hat", "bone": "root", "shows": "hat"},
          {"name": "box", "bone": "arm", "shows": "box"}],
"skins": {"default": {"body": {"body": {"picture": "left", "size": [40, 80]}, "other": {"picture": "right"}},
                      "box": {"box": {"outline": [[0, 0], [100, 0], [100, 100], [50, 20], [0, 100]]}}},
          "a": {"hat": {"hat": {"picture": "right", "at": [20, 0], "size": [40, 20]}}},
          "b": {"hat": {"hat": {"picture": "cut", "at": [0, 100], "size": [80, 160]}}}},
"clips": {
  "walk": {"channels": [{"bone": "root", "drives": "move", "keys": [[0, [0, 0]], [1, [100, 0]]]},
                        {"bone": "hand", "drives": "turn", "keys": [[0, 0], [1, 720]]}],
           "events": [[0, "step", "left"], [0.5, "step", "right"]]},
  "wave": {"length": 1, "channels": [{"bone": "hand", "drives": "turn", "keys": [[0, 40]]}]},
  "eased": {"channels": [{"bone": "root", "drives": "move",
                          "keys": [[1, [10, 0], "hold"], [2, [20, 0], [0.33333, 0, 0.66667, 0]], [3, [100, 0]]]}]},
  "hide": {"channels": [{"slot": "body", "drives": "shows", "keys": [[0, "other"], [0.5, null]]},
                        {"slot": "hat", "drives": "alpha", "keys": [[0, 1], [1, 0]]}]},
  "still": {}}})";

// The skeleton passes through a scratch file because Data::load() takes a path, while the atlas is
// parsed straight from memory and without a page loader. The atlas is a temporary that is gone
// when the call returns. Its result is dereferenced unchecked, so kAtlas itself must stay valid; a
// bad skeleton gives an empty pointer, which is what the tests of faults look for.
inline std::shared_ptr<const skeleton::Data> load(const std::string& json = kSkeleton, float scale = 1) {
    return skeleton::Data::load(writeScratchFile("puppet.json", json), *skeleton::Atlas::parse(kAtlas, "", {}), scale);
}

} // namespace vellora::puppet
