#pragma once

#include "tables/ConfigDataTemplate.h"

#include <string>

namespace vellora {

/// The price of one menu item; an item without a row is free.
struct LockTemplate {
    std::string key; ///< "upgrade", the family and the number in two digits: "upgradeBed03".
    int price = 0;   ///< Stars.

    /// Builds the table, unless it is already built for the current language.
    static void InitData();
};

} // namespace vellora
