#pragma once

#include <optional>
#include <string_view>

namespace vellora {

/// How many seconds the bytes of an MP3 or WAV file play, judged without decoding; nothing for any other bytes.
std::optional<double> soundLength(std::string_view bytes);

} // namespace vellora
