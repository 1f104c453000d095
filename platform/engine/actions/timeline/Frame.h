#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace vellora {

class Node;
class Timeline;

/// When a key of a timeline comes, and how the way to the next one is travelled.
struct KeyTiming {
    int frameIndex = 0;
    bool tween = true;               ///< Off holds the value until the next key.
    int tweenType = 0;               ///< See `TweenType`.
    std::vector<float> easingPoints; ///< For the custom type: x and y of the four points of a cubic curve.

    /// The share of the way that is covered after this share of the time.
    float ease(float progress) const;
};

/// A key of a timeline. The keys of one track are all of one class.
class Frame : public Object, public KeyTiming {
public:
    /// An autoreleased copy that belongs to no track.
    virtual Frame* clone() const = 0;
    /// The play has reached this key, or has jumped to `currentFrameIndex`, where this key is the one in force.
    virtual void onEnter(Frame* next, int currentFrameIndex) = 0;
    /// Shows the state at `progress` of the way to the next key.
    virtual void apply(const Frame& next, float progress);

    /// Null while the key is in no track.
    Timeline* getTimeline() const { return m_timeline; }
    /// The node that its track drives, or null.
    Node* getNode() const;

protected:
    /// A new key of a class, with this one's timing.
    template <class T>
    T* cloneAs() const {
        T* copy = autoNew<T>();
        static_cast<KeyTiming&>(*copy) = *this;
        return copy;
    }

private:
    friend class Timeline;
    Timeline* m_timeline = nullptr;
};

/// What a `ValueFrame` sets on its node. A texture is the name of a sprite frame, or else of a picture file.
enum class Keyed { Visible, Position, Scale, RotationSkew, AnchorPoint, Color, Alpha, ZOrder, Texture };

/// A key that sets one property. Points, colours and opacities can be tweened; the others jump.
template <Keyed kProperty, class T>
class ValueFrame : public Frame {
public:
    static ValueFrame* create(T value) {
        auto* frame = autoNew<ValueFrame>();
        frame->value = std::move(value);
        return frame;
    }

    Frame* clone() const override;
    void onEnter(Frame* next, int currentFrameIndex) override;
    void apply(const Frame& next, float progress) override;

    T value{};
};

using VisibleFrame = ValueFrame<Keyed::Visible, bool>;
using PositionFrame = ValueFrame<Keyed::Position, Vec2>;
using ScaleFrame = ValueFrame<Keyed::Scale, Vec2>;
using RotationSkewFrame = ValueFrame<Keyed::RotationSkew, Vec2>;
using AnchorPointFrame = ValueFrame<Keyed::AnchorPoint, Vec2>;
using ColorFrame = ValueFrame<Keyed::Color, Color>;
using AlphaFrame = ValueFrame<Keyed::Alpha, uint8_t>;
using ZOrderFrame = ValueFrame<Keyed::ZOrder, int>;
using TextureFrame = ValueFrame<Keyed::Texture, std::string>;

/// A key that the action's listener is told of when the play reaches it.
class EventFrame : public Frame {
public:
    Frame* clone() const override;
    void onEnter(Frame* next, int currentFrameIndex) override;

    std::string event;
};

/// What a key asks of a nested node's own timeline.
struct InnerAction {
    enum class Type { Loop, NoLoop, SingleFrame };
    /// The name that stands for the whole timeline.
    static constexpr const char* kAllAnimations = "*";

    Type type = Type::SingleFrame;
    int startFrameIndex = 0;
    int endFrameIndex = 0;
    int singleFrameIndex = 0;
    bool enterWithName = false; ///< The name, if the timeline knows it, stands for start and end.
    std::string animationName;
};

/// A key that plays a nested node's own timeline. Only a subclass knows where such a node keeps it.
class InnerActionFrame : public Frame, public InnerAction {};

} // namespace vellora
