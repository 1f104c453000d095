#pragma once

#include "common/saves/AtlasType.h"

#include <functional>

namespace vellora {

class Image;

/// Puts pictures into the album's rings; `GameManager::getDiyFilePath` finds them again.
class AlbumPictures {
public:
    AlbumPictures() = delete;

    /// Keeps a picture of straight alpha, in a full ring in place of the oldest one that the princess is not wearing.
    ///
    /// The settings that `alongside` writes are saved with the entry, or not at all. False when something could not
    /// be written; the album is then as it was, and so it is if the game is killed half way.
    static bool add(AtlasType type, const Image& picture, const std::function<void()>& alongside = {});
};

} // namespace vellora
