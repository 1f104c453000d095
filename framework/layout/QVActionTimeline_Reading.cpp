/*
 * Turns the animation part of a second-generation layout into a timeline of tracks and keys.
 * createActionTimeline reads the duration, speed and named ranges, then has readTimeline build
 * each track. That looks up a reader for the track's property in a table, lets it read the value
 * of each key, and fills in the fields that all keys share. No node is touched here: a track
 * carries only an action tag, which is matched to nodes when the timeline starts.
 */
#include "framework/layout/QVActionTimeline.h"

#include "engine/storage/Files.h"
#include "framework/layout/JsonValues.h"
#include "framework/layout/QVLayerJson2x.h"

namespace vellora {
namespace {

Frame* readVisibleFrame(const Json& key) {
    return VisibleFrame::create(key["Value"].asBool(true));
}

Frame* readPositionFrame(const Json& key) {
    return PositionFrame::create(QVLayerJson2x::parseJsonPosition(key));
}

// Scale, skew and anchor keys store their two numbers in the same form as a position, so one
// parser serves them all.
Frame* readScaleFrame(const Json& key) {
    return ScaleFrame::create(QVLayerJson2x::parseJsonPosition(key));
}

Frame* readRotationSkewFrame(const Json& key) {
    return RotationSkewFrame::create(QVLayerJson2x::parseJsonPosition(key));
}

Frame* readAnchorPointFrame(const Json& key) {
    return AnchorPointFrame::create(QVLayerJson2x::parseJsonPosition(key));
}

Frame* readColorFrame(const Json& key) {
    return ColorFrame::create(readColor(key["Color"]));
}

Frame* readEventFrame(const Json& key) {
    auto* frame = autoNew<EventFrame>();
    frame->event = key["Value"].asString();
    return frame;
}

Frame* readTextureFrame(const Json& key) {
    const Json& file = key["TextureFile"];
    // A "Normal" picture is a file of its own and needs its full path. For any other type the
    // "Plist" string is passed on unchanged.
    const bool isPictureFile = file["Type"].asString() == "Normal";
    return TextureFrame::create(isPictureFile ? Files::instance().fullPath(file["Path"].asString())
                                              : file["Plist"].asString());
}

Frame* readAlphaFrame(const Json& key) {
    return AlphaFrame::create(readByte(key["Value"]));
}

Frame* readZOrderFrame(const Json& key) {
    return ZOrderFrame::create(key["Value"].asInt());
}

Frame* readInnerActionFrame(const Json& key) {
    using enum InnerAction::Type;
    const std::string type = key["InnerActionType"].asString();
    QVInnerActionFrame* frame = QVInnerActionFrame::create();
    // Any type name other than these two falls to SingleFrame.
    frame->type = type == "LoopAction" ? Loop : type == "NoLoopAction" ? NoLoop : SingleFrame;
    frame->singleFrameIndex = key["SingleFrameIndex"].asInt();
    frame->enterWithName = true;
    // The lookup depends on this exact spelling. A key without such an entry gets the name that
    // stands for all animations.
    frame->animationName = key["CurrentAniamtionName"].asString(InnerAction::kAllAnimations);
    return frame;
}

// "Points" lies beside "EasingData", not inside it, and is ignored when "EasingData" is absent.
// The points are flattened into pairs: (0.2, 0) and (0.8, 1) become 0.2, 0, 0.8, 1.
void readFrameEasingData(Frame& frame, const Json& key) {
    if (!key["EasingData"].exists())
        return;
    frame.tweenType = key["EasingData"]["Type"].asInt();
    for (const Json& point : key["Points"])
        frame.easingPoints.insert(frame.easingPoints.end(), {point["X"].asFloat(), point["Y"].asFloat()});
}

struct KeyReader {
    std::string_view property;
    Frame* (*read)(const Json& key);
};

// A new kind of track needs a reader and a row here; the property must match the file's string
// exactly.
constexpr KeyReader kKeyReaders[] = {
    {"VisibleForFrame", readVisibleFrame},
    {"Position", readPositionFrame},
    {"Scale", readScaleFrame},
    {"RotationSkew", readRotationSkewFrame},
    {"CColor", readColorFrame},
    {"FrameEvent", readEventFrame},
    {"FileData", readTextureFrame},
    {"Alpha", readAlphaFrame},
    {"AnchorPoint", readAnchorPointFrame},
    {"ZOrder", readZOrderFrame},
    {"ActionValue", readInnerActionFrame},
};

} // namespace

QVActionTimeline* QVActionTimeline::createActionTimeline(const Json& content) {
    const Json& animation = content["Animation"];
    if (animation["Duration"].asInt() < 1)
        return nullptr;
    auto* timeline = autoNew<QVActionTimeline>();
    timeline->setDuration(animation["Duration"].asInt());
    timeline->setTimeSpeed(animation["Speed"].asFloat(1));
    for (const Json& range : content["AnimationList"])
        timeline->addRange(range["Name"].asString(), {range["StartIndex"].asInt(), range["EndIndex"].asInt()});
    for (const Json& track : animation["Timelines"])
        timeline->addTimeline(readTimeline(track));
    return timeline;
}

Timeline* QVActionTimeline::readTimeline(const Json& track) {
    auto* timeline = autoNew<Timeline>(track["ActionTag"].asInt());
    const auto* reader = std::ranges::find(kKeyReaders, track["Property"].asString(), &KeyReader::property);
    // The track is returned without keys rather than as null, because createActionTimeline adds
    // the result without checking it.
    if (reader == std::end(kKeyReaders))
        return timeline;
    for (const Json& key : track["Frames"]) {
        Frame* frame = reader->read(key);
        frame->frameIndex = key["FrameIndex"].asInt();
        frame->tween = key["Tween"].asBool(true);
        readFrameEasingData(*frame, key);
        timeline->addFrame(frame);
    }
    return timeline;
}

} // namespace vellora
