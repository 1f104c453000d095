#pragma once

#include "tables/ConfigDataTemplate.h"

#include <string>

namespace vellora {

/// One opening talk: the princess and a guest speak a line each.
struct AnimeTemplate {
    std::string key; ///< Scene group and a number from 1 to 3: "P001:1".
    bool princessFirst = false;
    std::string princessSound;     ///< Sound key.
    std::string princessText;      ///< Subtitle.
    std::string princessAnimation; ///< Clip played during the line.
    std::string princessLabel;     ///< Label that shows the subtitle: "talk" or "talk_02".
    float princessDuration = 0;    ///< Seconds until the talk goes on.
    int guestModelNo = 0;          ///< Number in the model table.
    std::string guestSound;
    std::string guestText;
    std::string guestAnimation;
    std::string guestLabel;
    float guestDuration = 0;

    /// Builds the table, unless it is already built for the current language.
    static void InitData();
};

} // namespace vellora
