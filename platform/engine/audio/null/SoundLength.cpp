/*
 * Works out how long a sound file plays from its headers alone. Bytes that start with RIFF are
 * walked chunk by chunk until the data size can be divided by the byte rate; all others are tried
 * as MP3, whose frames are added up one after another. Reads go through byteAt, so a header that
 * is cut short yields zeros instead of reading past the end.
 */
#include "engine/audio/null/SoundLength.h"

#include <algorithm>
#include <cstdint>

namespace vellora {

namespace {

std::uint32_t byteAt(std::string_view bytes, std::size_t offset) {
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i)
        number |= byteAt(bytes, offset + i) << (8 * i);
    return number;
}

std::optional<double> waveLength(std::string_view bytes) {
    constexpr std::size_t kFileHeader = 12, kChunkHeader = 8, kByteRateOffset = 8;
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t chunk = kFileHeader; chunk + kChunkHeader <= bytes.size();) {
        const std::string_view name = bytes.substr(chunk, 4);
        // The view is cut to the bytes present, so a data chunk that claims more than the file
        // holds counts only what is there.
        const std::string_view body = bytes.substr(chunk + kChunkHeader, littleEndianAt(bytes, chunk + 4));
        if (name == "fmt ")
            bytesPerSecond = littleEndianAt(body, kByteRateOffset);
        // A body of 176400 bytes at 88200 a second gives 2 seconds. Data that comes before the
        // format is passed over, as its rate is not yet known.
        if (name == "data" && bytesPerSecond > 0)
            return static_cast<double>(body.size()) / bytesPerSecond;
        // Chunks are padded to an even size: a body of 5 bytes takes 8 + 5 + 1 = 14.
        chunk += kChunkHeader + body.size() + body.size() % 2;
    }
    return std::nullopt;
}

std::size_t leadingTagSize(std::string_view bytes) {
    constexpr std::size_t kTagHeader = 10, kSizeOffset = 6;
    if (!bytes.starts_with("ID3"))
        return 0;
    std::size_t size = 0;
    // The size has 7 bits in each of four bytes: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so 267 with
    // the header.
    for (std::size_t i = kSizeOffset; i < kTagHeader; ++i)
        size = size << 7 | (byteAt(bytes, i) & 0x7F);
    return std::min(kTagHeader + size, bytes.size());
}

struct Frame {
    std::size_t size;
    double seconds;
};

std::optional<Frame> leadingFrame(std::string_view bytes) {
    struct Version {
        int samples;
        int sampleRates[4];
        const int* kilobits;
    };
    static constexpr int kHigh[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int kLow[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr Version kVersions[4] = {{576, {11025, 12000, 8000}, kLow},
                                             {0, {}, kLow},
                                             {576, {22050, 24000, 16000}, kLow},
                                             {1152, {44100, 48000, 32000}, kHigh}};

    // The mask keeps three sync bits, which must be set, and the two layer bits, which must be 01;
    // version and checksum bits may vary.
    const bool isLayerThree = byteAt(bytes, 0) == 0xFF && (byteAt(bytes, 1) & 0xE6) == 0xE2;
    const Version& version = kVersions[byteAt(bytes, 1) >> 3 & 3];
    const int bitRate = version.kilobits[byteAt(bytes, 2) >> 4] * 1000;
    const int sampleRate = version.sampleRates[byteAt(bytes, 2) >> 2 & 3];
    // Zeros in the tables mark reserved or unusable values, and rejecting them here also keeps the
    // division below from dividing by zero.
    if (!isLayerThree || bitRate == 0 || sampleRate == 0)
        return std::nullopt;

    const std::size_t padding = byteAt(bytes, 2) >> 1 & 1;
    // At 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with padding.
    // The tables allow no frame under 24 bytes, so the loop in mp3Length always advances.
    const std::size_t size = static_cast<std::size_t>(version.samples / 8 * bitRate / sampleRate) + padding;
    if (size > bytes.size())
        return std::nullopt;
    return Frame{size, static_cast<double>(version.samples) / sampleRate};
}

std::optional<double> mp3Length(std::string_view bytes) {
    bytes.remove_prefix(leadingTagSize(bytes));
    double seconds = 0;
    while (const std::optional<Frame> frame = leadingFrame(bytes)) {
        seconds += frame->seconds;
        bytes.remove_prefix(frame->size);
    }
    // Counting stops at the first bytes that are no whole frame, such as a trailing tag; no frame
    // at all means no MP3.
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

} // namespace

std::optional<double> soundLength(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? waveLength(bytes) : mp3Length(bytes);
}

} // namespace vellora
