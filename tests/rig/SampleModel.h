#pragma once

#include <string>

namespace vellora {

/// Writes a glTF model into the scratch folder, and returns its path.
///
/// Mesh 0 is a red square of 100 units around the origin, at z 10. Mesh 1 is a blue one of 200 units at z -10, skinned
/// to the joint "arm". The clip "slide" takes 2 seconds to move the red square 200 right and the arm 100 up.
/// `from`, when given, is replaced by `to` in the file's text.
std::string writeSampleModel(const std::string& from = {}, const std::string& to = {});

} // namespace vellora
