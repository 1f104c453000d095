#pragma once

#include "tables/ConfigDataTemplate.h"

#include <string>

namespace vellora {

/// What one sound key plays, and how.
struct SoundTemplate {
    std::string key;      ///< Group, colon and identifier: "P005:0003".
    std::string files;    ///< Paths joined by ":"; each play takes one.
    std::string playMode; ///< "NoRepetitionRandom", "Order", or anything else for a plain random choice.
    float duration = 0;   ///< Seconds after which the sound is cut; 0 lets it end.
    float delay = 0;      ///< Seconds before it starts.
    bool loop = false;
    std::string exclusiveKeys; ///< Keys joined by ","; while one of them sounds, this key is refused.
    float volume = 0;          ///< 0 to 1.

    /// Builds the table, unless it is already built for the current language.
    static void InitData();
};

} // namespace vellora
