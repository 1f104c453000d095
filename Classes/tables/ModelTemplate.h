#pragma once

#include "tables/ConfigDataTemplate.h"

#include <string>

namespace vellora {

/// One character: the princess, a guest or a house pet.
struct ModelTemplate {
    std::string key; ///< "model" and the id.
    int id = 0;
    int kind = 0; ///< 1 princess, 2 male guest, 3 female guest, 4 cat, 5 dog.
    bool isPet = false;
    float talkY = 0; ///< Where it stands in the opening talk.
    std::string skeletonJson;
    std::string skeletonAtlas;
    std::string skin;
    std::string walkJson; ///< The walking skeleton is never loaded and has no files.
    std::string walkAtlas;

    /// Builds the table, unless it is already built for the current language.
    static void InitData();
};

} // namespace vellora
