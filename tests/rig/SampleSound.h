#pragma once

#include <string>

namespace vellora {

/// The bytes of a WAV file: mono, 16 bits, 44100 samples a second, all at one level.
std::string wave(double seconds, int level = 0);

} // namespace vellora
