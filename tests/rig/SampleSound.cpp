/*
 * Builds a WAV file in memory, 16-bit mono at 44100 Hz, with every sample at the same level.
 */
#include "rig/SampleSound.h"

namespace vellora {
namespace {

// Lowest byte first: 44100 in 4 bytes is 44 AC 00 00.
std::string littleEndian(std::size_t number, int bytes) {
    std::string text;
    for (; bytes > 0; --bytes, number >>= 8)
        text += static_cast<char>(number & 0xFF);
    return text;
}

} // namespace

std::string wave(double seconds, int level) {
    std::string samples;
    for (int i = 0; i < static_cast<int>(seconds * 44100); ++i)
        samples += littleEndian(level, 2);
    const std::string body = "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(1, 2) +
                             littleEndian(44100, 4) + littleEndian(88200, 4) + littleEndian(2, 2) +
                             littleEndian(16, 2) + "data" + littleEndian(samples.size(), 4) + samples;
    // The size leaves out "RIFF" and itself: half a second has 44100 bytes of samples and gives
    // 44136.
    return "RIFF" + littleEndian(body.size(), 4) + body;
}

} // namespace vellora
