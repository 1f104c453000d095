/*
 * Builds and plays one animation of a first-generation layout. The constructor turns the frames of
 * each listed node into a sequence of timed steps and tags it. Playing, stopping and querying then
 * find the running action on its node through that tag. The layout's nodes must be read and have
 * their parents before the constructor runs, since both are looked up there.
 */
#include "framework/layout/QVJsonAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/actions/timeline/TweenType.h"
#include "framework/layout/JsonValues.h"
#include "framework/layout/QVLayerJson.h"

namespace vellora {
namespace {

/// The first generation counts its easings like the engine, but lacks elastic out, elastic in-out and back in.
TweenType tweenOf(int number) {
    constexpr int kElasticIn = 22;
    constexpr int kLacking = 3;
    // Numbers up to 22 pass as they are, while 23 becomes 26, past the three missing curves.
    return TweenType::fromNumber(number > kElasticIn && number < TweenType::kCount ? number + kLacking : number);
}

// Move, rotation, scale and fade run side by side for the same time. The easing wraps the whole
// group, so all four follow one curve.
TimedAction* stepTo(const Json& frame, float seconds, Vec2 origin) {
    const Vec2 position(frame["positionx"].asFloat(), frame["positiony"].asFloat());
    const TweenType tween = tweenOf(frame["tweenType"].asInt());
    return eased(spawn(moveTo(seconds, origin + position), rotateTo(seconds, frame["rotation"].asFloat()),
                       scaleTo(seconds, frame["scalex"].asFloat(1), frame["scaley"].asFloat(1)),
                       fadeTo(seconds, readByte(frame["opacity"]))),
                 tween.curve, tween.ease);
}

} // namespace

QVJsonAnimation::QVJsonAnimation(const Json& json, const QVLayerJson& layout) : m_loop(json["loop"].asBool()) {
    const float secondsPerFrame = json["unittime"].asFloat(0.1f);
    for (const Json& entry : json["actionnodelist"]) {
        Node* node = entry["name"].isString() ? layout.getSubNode(entry["name"].asString()) : nullptr;
        // The parent is needed below for the origin, and without frames there would be no step to
        // run.
        if (!node || !node->getParent() || entry["actionframelist"].size() == 0)
            continue;

        std::vector<TimedAction*> steps;
        float reached = 0;
        for (const Json& frame : entry["actionframelist"]) {
            // Frame ids count from the start, but a step lasts only from the previous frame to
            // this one. At 0.1 seconds per frame, ids 0, 5 and 15 give steps of 0, 0.5 and 1
            // second, and the node's total is 1.5.
            const float time = static_cast<float>(frame["frameid"].asInt()) * secondsPerFrame;
            steps.push_back(stepTo(frame, time - reached, node->getParent()->getAnchorPointInPoints()));
            reached = time;
        }
        Action* action = m_loop ? repeatForever(sequence(steps)) : sequence(steps);
        m_parts.push_back({node, tagged(entry["ActionTag"].asInt(), action)});
        m_duration = std::max(m_duration, reached);
    }
}

void QVJsonAnimation::playAnimation(bool stopAll) {
    for (const auto& [node, action] : m_parts) {
        if (!node)
            continue;
        // The same action object is run at each play, so its earlier run has to be stopped in
        // either case.
        if (stopAll)
            node->stopAllActions();
        else
            node->stopActionByTag(action->getTag());
        node->runAction(action);
    }
}

void QVJsonAnimation::stopAnimation() {
    for (const auto& [node, action] : m_parts)
        if (node)
            node->stopActionByTag(action->getTag());
}

// One node still running its action is enough, so this stays true until the longest sequence ends.
bool QVJsonAnimation::isAnimationPlaying() const {
    return std::ranges::any_of(
        m_parts, [](const Part& part) { return part.node && part.node->getActionByTag(part.action->getTag()); });
}

} // namespace vellora
