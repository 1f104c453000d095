/*
 * Turns a property list into the settings of a particle emitter. load takes the picture and
 * colours first and gives up if they are unusable; other keys that are missing keep a default. The
 * numbers that vary between particles are read through a table of keys and member pointers, and
 * the emission rate is derived from values read before it.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <charconv>

namespace vellora {

namespace {

constexpr const char* kTag = "Particles";
constexpr int kMostParticles = 10000;

// A new varied field needs a row here to be read; endSize is handled apart because it is optional.
constexpr std::pair<const char*, Varied ParticleSettings::*> kVariedKeys[] = {
    {"life", &ParticleSettings::life},
    {"x", &ParticleSettings::x},
    {"y", &ParticleSettings::y},
    {"radius", &ParticleSettings::radius},
    {"direction", &ParticleSettings::direction},
    {"speed", &ParticleSettings::speed},
    {"outward", &ParticleSettings::outward},
    {"swirl", &ParticleSettings::swirl},
    {"size", &ParticleSettings::size},
    {"angle", &ParticleSettings::angle},
    {"spin", &ParticleSettings::spin},
};

// The spread has a key of its own: "life" 2 with "lifeSpread" 0.5 gives lives from 1.5 to 2.5.
Varied readVaried(const Value& root, const std::string& key, float fallback) {
    return {root[key].asFloat(fallback), root[key + "Spread"].asFloat()};
}

/// "#rrggbb" or "#rrggbbaa".
std::optional<Rgba> parseColor(std::string text) {
    if (text.size() == sizeof "#rrggbb" - 1)
        text += "ff";
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so front() is not called on an empty text. Eight hex digits just
    // fill 32 bits, and stopping before the end means that one of them was no digit.
    if (text.size() != sizeof "#rrggbbaa" - 1 || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    // "#ff8000" has become "#ff8000ff" by now and gives 255, 128, 0, 255.
    return Rgba{byte(24), byte(16), byte(8), byte(0)};
}

bool readColors(const Value& root, ParticleSettings& settings) {
    for (const Value& text : root["colors"].asArray()) {
        const std::optional<Rgba> color = parseColor(text.asString());
        if (!color)
            return false;
        settings.colors.push_back(*color);
    }
    settings.endColor = parseColor(root["endColor"].asString());
    // An absent end colour is fine, a malformed one is not.
    return settings.endColor || root["endColor"].isNull();
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    const Value root = PropertyList::load(file);
    if (root.isNull())
        return std::nullopt;
    ParticleSettings settings;
    settings.picture = root["picture"].asString();
    if (settings.picture.empty() || !readColors(root, settings)) {
        Log::error(kTag, file + " names no picture or has a malformed colour");
        return std::nullopt;
    }
    // A picture next to the particle file wins; otherwise the name stays as written.
    if (const std::string beside = Files::folderOf(file) + settings.picture; Files::instance().exists(beside))
        settings.picture = beside;

    // The fallback is the field's own initial value, so a file without "size" keeps 32.
    for (const auto& [key, field] : kVariedKeys)
        settings.*field = readVaried(root, key, (settings.*field).value);
    if (!root["endSize"].isNull())
        settings.endSize = readVaried(root, "endSize", 0);
    settings.additive = root["additive"].asBool();
    settings.alignToPath = root["alignToPath"].asBool();
    settings.capacity = std::clamp(root["capacity"].asInt(settings.capacity), 0, kMostParticles);
    settings.duration = root["duration"].asFloat(settings.duration);
    settings.burst = root["burst"].asInt();
    const float life = settings.life.value;
    // By default the rate just keeps the emitter full: capacity 100 and life 2 give 50 a second.
    // This needs life and capacity to be read already, and a life of 0 gives no rate.
    settings.rate = root["rate"].asFloat(life > 0 ? static_cast<float>(settings.capacity) / life : 0);
    settings.gravity = {root["gravityX"].asFloat(), root["gravityY"].asFloat()};
    settings.drag = root["drag"].asFloat();
    settings.fadeIn = root["fadeIn"].asFloat();
    settings.fadeOut = root["fadeOut"].asFloat();
    return settings;
}

} // namespace vellora
