#include "skeleton/DataReader.h"

#include "engine/storage/Json.h"

#include <algorithm>

namespace vellora::skeleton {

namespace {

using Drives = Channel::Drives;

struct Property {
    std::string_view name;
    Drives drives;
    bool ofBone;
};

constexpr Property kProperties[] = {
    {"move", Drives::Move, true},    {"turn", Drives::Turn, true},  {"scale", Drives::Scale, true},
    {"alpha", Drives::Alpha, false}, {"tint", Drives::Tint, false}, {"shows", Drives::Shows, false},
};

struct NamedEase {
    std::string_view name;
    Ease ease;
};

constexpr NamedEase kEases[] = {
    {"linear", {Ease::Kind::Linear}},
    {"hold", {Ease::Kind::Hold}},
    {"smooth", {Ease::Kind::Curve, {0.37f, 0}, {0.63f, 1}}},
    {"in", {Ease::Kind::Curve, {0.42f, 0}, {1, 1}}},
    {"out", {Ease::Kind::Curve, {0, 0}, {0.58f, 1}}},
};

template <typename T>
bool ascendsFromZero(const std::vector<T>& moments) {
    return moments.empty() || (moments.front().time >= 0 && std::ranges::is_sorted(moments, {}, &T::time));
}

} // namespace

void DataReader::readClip(const Json& json) {
    Clip clip{json.key(), std::max(json["length"].asFloat(), 0.0f)};
    m_place = "clip " + clip.name;
    for (const Json& channel : json["channels"]) {
        for (const Key& key : clip.channels.emplace_back(readChannel(channel)).keys)
            clip.duration = std::max(clip.duration, key.time);
    }
    for (const Json& event : json["events"]) {
        clip.events.push_back({number(event.at(0)), event.at(1).asString(), event.at(2).asString()});
        clip.duration = std::max(clip.duration, clip.events.back().time);
    }
    if (!ascendsFromZero(clip.events))
        fail("its events are not in ascending time");
    m_data.clips.push_back(std::move(clip));
}

Channel DataReader::readChannel(const Json& json) {
    const std::string drives = json["drives"].asString();
    const Property* property = std::ranges::find(kProperties, drives, &Property::name);
    if (property == std::end(kProperties)) {
        fail("a channel cannot drive \"" + drives + "\"");
        return {};
    }

    Channel channel{property->drives};
    channel.target = property->ofBone ? boneIndex(json["bone"].asString()) : slotIndex(json["slot"].asString());
    for (const Json& key : json["keys"])
        channel.keys.push_back(readKey(key, channel));
    if (channel.keys.empty() || !ascendsFromZero(channel.keys))
        fail("a channel needs keys in ascending time");
    return channel;
}

Key DataReader::readKey(const Json& json, const Channel& channel) {
    Key key{number(json.at(0))};
    const Json& value = json.at(1);
    if (!value.exists())
        fail("a key needs a time and a value");

    switch (channel.drives) {
    case Drives::Move:
        key.value = Vec3(pair(value, {}) * m_scale, 0);
        break;
    case Drives::Scale:
        key.value = Vec3(pair(value, {}), 0);
        break;
    case Drives::Turn:
    case Drives::Alpha:
        key.value.x = number(value);
        break;
    case Drives::Tint:
        key.value = colour(value);
        break;
    case Drives::Shows:
        key.attachment = value.asString();
        checkAttachment(channel.target, key.attachment);
        break;
    }
    key.ease = readEase(json.at(2));
    return key;
}

Ease DataReader::readEase(const Json& json) {
    if (json.isArray()) {
        // Time must not run backwards along the curve.
        const auto point = [&](std::size_t first) {
            return Vec2(std::clamp(number(json.at(first)), 0.0f, 1.0f), number(json.at(first + 1)));
        };
        return {Ease::Kind::Curve, point(0), point(2)};
    }

    const std::string name = json.asString("linear");
    const NamedEase* named = std::ranges::find(kEases, name, &NamedEase::name);
    if (named != std::end(kEases))
        return named->ease;
    fail("there is no ease \"" + name + "\"");
    return {};
}

} // namespace vellora::skeleton
