#pragma once

#include "tables/ConfigDataTemplate.h"

#include <string>

namespace vellora {

/// One text of the message table, which is read from an XML file per language.
struct MessageTemplate {
    std::string key;
    std::string text;

    /// Builds the table, unless it is already built for the current language.
    static void InitData();
};

} // namespace vellora
