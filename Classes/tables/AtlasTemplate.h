#pragma once

#include "tables/ConfigDataTemplate.h"

#include <string>

namespace vellora {

/// One album of finished creations.
struct AtlasTemplate {
    std::string key;     ///< "A" and the type in three digits.
    int type = 0;        ///< The album type, 1 to 9.
    std::string name;    ///< Prefix of the settings keys of its works.
    int count = 0;       ///< How many works it holds.
    float saveWidth = 0; ///< Default size of a saved picture, in design units.
    float saveHeight = 0;
    std::string layoutJson; ///< Layout of its pages in the album dialog.
    std::string saveJson;   ///< Layout of its photo saver.

    /// Builds the table, unless it is already built for the current language.
    static void InitData();
};

} // namespace vellora
