#include "engine/render/sdl/ImageCodec.h"

#include "engine/render/sdl/Surface.h"

#include <SDL_image.h>

#include <climits>

namespace vellora {

namespace {

constexpr int kJpegQuality = 92;

// SDL_image would start its codecs on first use, but not safely from two threads at once. SDL shares one description
// of each pixel format between surfaces and frees it with the last: those that decoding uses are made here once and
// kept, so that threads decoding side by side never make or free one.
void startCodecs() {
    [[maybe_unused]] static const int started = [] {
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24,
                                    SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888})
            SDL_AllocFormat(format);
        return IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }();
}

// A damaged header must not make the decoder ask for gigabytes.
bool isPlausiblePng(std::string_view bytes) {
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    const auto fits = [bytes](size_t at) {
        uint32_t side = 0;
        for (const char byte : bytes.substr(at, sizeof side))
            side = side << 8 | static_cast<uint8_t>(byte);
        return side <= Image::kMaxSide;
    };
    return bytes.starts_with("\x89PNG") && bytes.size() > kHeightAt && fits(kWidthAt) && fits(kHeightAt);
}

// The decoder would fill the missing part of a truncated file with grey.
bool isWholeJpeg(std::string_view bytes) {
    constexpr std::string_view kStart = "\xFF\xD8", kScan = "\xFF\xDA", kEnd = "\xFF\xD9";
    return bytes.starts_with(kStart) && bytes.find(kEnd, bytes.find(kScan)) != std::string_view::npos;
}

Surface decodeSurface(std::string_view bytes) {
    const bool png = isPlausiblePng(bytes);
    if (bytes.size() > INT_MAX || !(png || isWholeJpeg(bytes)))
        return nullptr;
    startCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadTyped_RW(source, SDL_TRUE, png ? "PNG" : "JPG"));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

template <class Save>
std::string encode(const Image& image, bool keepAlpha, Save save) {
    if (image.empty())
        return {};
    startCodecs();
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.bytes().data()), image.width(),
                                                       image.height(), Image::kBytesPerPixel * CHAR_BIT,
                                                       image.width() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface && !keepAlpha)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return surface && save(surface.get(), &sink) == 0 ? bytes : std::string();
}

} // namespace

Image decodeImage(std::string_view bytes, bool premultiply) {
    const Surface surface = decodeSurface(bytes);
    Image image = surface ? Image(surface->w, surface->h) : Image();
    if (image.empty())
        return image;

    // SDL premultiplies one format only, but that red and blue are swapped in it makes no difference.
    static_assert(SDL_PIXELFORMAT_BGRA32 == SDL_PIXELFORMAT_ARGB8888);
    const auto copy = premultiply ? SDL_PremultiplyAlpha : SDL_ConvertPixels;
    copy(surface->w, surface->h, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch, SDL_PIXELFORMAT_BGRA32,
         image.bytes().data(), surface->w * Image::kBytesPerPixel);
    image.setPremultiplied(premultiply);
    return image;
}

std::string encodePng(const Image& image, bool keepAlpha) {
    return encode(image, keepAlpha,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, SDL_FALSE); });
}

std::string encodeJpeg(const Image& image) {
    return encode(image, false, [](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, SDL_FALSE, kJpegQuality);
    });
}

} // namespace vellora
