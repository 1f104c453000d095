#pragma once

#include "engine/render/Image.h"

#include <string>
#include <string_view>

namespace vellora {

/// The picture in the bytes of a PNG or JPEG file; empty for anything else.
Image decodeImage(std::string_view bytes, bool premultiply);

/// The bytes of a file; empty on failure.
std::string encodePng(const Image& image, bool keepAlpha);
std::string encodeJpeg(const Image& image);

} // namespace vellora
