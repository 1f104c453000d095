#pragma once

#include "engine/storage/Value.h"

namespace vellora {

/// Reads XML property lists made of dict, array, string, integer, real, true and false.
class PropertyList {
public:
    /// The root value of a property list; a null value, without a log line, when the text is malformed.
    static Value parse(std::string_view text);
    /// Reads a file through the search paths; a null value, with a log line naming it, on failure.
    static Value load(const std::string& file);
};

} // namespace vellora
