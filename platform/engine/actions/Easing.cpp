/*
 * Bends the progress of an action before the action sees it. Each curve is written once, in
 * easeIn, as a slow start; the finish and both-ends forms come from mirroring and halving it.
 * Eased wraps a timed action and feeds it the bent progress, which may leave the span from 0 to 1
 * on the way.
 */
#include "engine/actions/Easing.h"

#include "engine/actions/Actions.h"

#include <cmath>

namespace vellora {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// atBothEnds halves the curve, so the pull has to be stronger: this value dips to about -0.2,
// which halves to the -0.1 that kBackOvershoot reaches alone.
constexpr float kBackOvershootBothEnds = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// A ball that is dropped and bounces three times, each a quarter as high as the last.
float bounces(float t) {
    // `end` is where the arc stops on the scale of x, `middle` is its turning point and `top` the
    // value there. A value of 1 is the floor. For t = 0.5, x is 1.375, in the second arc: 0.125
    // squared plus 0.75 gives about 0.766.
    struct Arc {
        float end, middle, top;
    };
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const Arc& arc : kArcs) {
        if (x < arc.end)
            return (x - arc.middle) * (x - arc.middle) + arc.top;
    }
    return 1;
}

float easeIn(Curve curve, float t, float overshoot) {
    switch (curve) {
    case Curve::Linear:
        return t;
    case Curve::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Curve::Quadratic:
        return t * t;
    case Curve::Cubic:
        return t * t * t;
    case Curve::Quartic:
        return t * t * t * t;
    case Curve::Quintic:
        return t * t * t * t * t;
    case Curve::Exponential:
        // At t = 0 this is 1/1024, not 0; easeProgress answers both ends itself so that no jump
        // remains there.
        return std::exp2(10 * (t - 1));
    case Curve::Circle:
        // Past t = 1 the root would be of a negative number, so the curve stays at 1.
        return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Curve::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Curve::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Curve::Bounce:
        return 1 - bounces(1 - t);
    }
    return t;
}

template <class In>
float atBothEnds(float t, In in) {
    // With a quadratic curve 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives the mirrored 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

class Eased : public TimedAction {
public:
    Eased(TimedAction* inner, std::function<float(float)> easing)
        : TimedAction(inner->getDuration()), m_inner(inner), m_easing(std::move(easing)) {}

    void update(float progress) override { m_inner->update(m_easing(progress)); }
    // The easing is left out, so the inner action ends by its own finish whatever the curve
    // returns.
    void finish() override { m_inner->finish(); }

private:
    void onStart() override { m_inner->start(*getTarget()); }
    void onStop() override { m_inner->stop(); }

    Handle<TimedAction> m_inner;
    std::function<float(float)> m_easing;
};

} // namespace

float easeProgress(Curve curve, Ease ease, float progress) {
    if (progress == 0 || progress == 1)
        return progress;
    if (ease == Ease::InOut)
        return atBothEnds(progress, [&](float t) { return easeIn(curve, t, kBackOvershootBothEnds); });
    return ease == Ease::In ? easeIn(curve, progress, kBackOvershoot) : 1 - easeIn(curve, 1 - progress, kBackOvershoot);
}

float easeProgressByRate(float rate, Ease ease, float progress) {
    // Outside 0 to 1 the progress passes unbent, since a power of a negative number may be NaN. A
    // rate of 0 would divide by zero below.
    if (progress <= 0 || progress >= 1 || rate <= 0)
        return progress;
    if (ease == Ease::InOut)
        return atBothEnds(progress, [&](float t) { return std::pow(t, rate); });
    // Out is the inverse of in, not its mirror: at rate 2, 0.25 gives 0.0625 in and 0.5 out.
    return std::pow(progress, ease == Ease::In ? rate : 1 / rate);
}

TimedAction* eased(TimedAction* action, Curve curve, Ease ease) {
    return autoNew<Eased>(action, [=](float progress) { return easeProgress(curve, ease, progress); });
}

TimedAction* easedByRate(TimedAction* action, float rate, Ease ease) {
    return autoNew<Eased>(action, [=](float progress) { return easeProgressByRate(rate, ease, progress); });
}

TimedAction* sineIn(TimedAction* action) {
    return eased(action, Curve::Sine, Ease::In);
}

TimedAction* sineOut(TimedAction* action) {
    return eased(action, Curve::Sine, Ease::Out);
}

TimedAction* sineInOut(TimedAction* action) {
    return eased(action, Curve::Sine, Ease::InOut);
}

TimedAction* backIn(TimedAction* action) {
    return eased(action, Curve::Back, Ease::In);
}

TimedAction* backOut(TimedAction* action) {
    return eased(action, Curve::Back, Ease::Out);
}

TimedAction* backInOut(TimedAction* action) {
    return eased(action, Curve::Back, Ease::InOut);
}

TimedAction* bounceOut(TimedAction* action) {
    return eased(action, Curve::Bounce, Ease::Out);
}

} // namespace vellora
