#pragma once

namespace vellora::bedroom {

/// The backgrounds that the buttons of both menus have.
constexpr const char* kRosette = "game/03_minigame/01_common/ui/iconButton.png";
constexpr const char* kSelectedRosette = "game/03_minigame/01_common/ui/iconButton_p.png";
constexpr const char* kFrame = "game/03_minigame/01_common/ui/frame007.png";
constexpr const char* kSelectedFrame = "game/03_minigame/01_common/ui/frame007_l.png";

/// The layers of both menus' layouts that the lists fill.
constexpr const char* kItemLayer = "layer01";
constexpr const char* kCategoryLayer = "layer02";

/// An item's bounce is over before the next click counts.
constexpr int kItemClickMilliseconds = 705;

} // namespace vellora::bedroom
