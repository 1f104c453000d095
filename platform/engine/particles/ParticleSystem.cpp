/*
 * Emits, moves and draws short-lived textured quads as its settings describe. Each update ages the
 * living particles, drops the dead and then emits new ones from a running debt, m_owed, which
 * carries fractions from step to step. When emission has ended and no particle is left, the node
 * unschedules itself until restart or onEnter schedules it again. Every random choice comes from
 * the emitter's own generator, so the order of the draws is part of how an effect looks.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace vellora {

namespace {

// Sparkles have dice of their own, so that how many were shown never changes what the game draws by chance.
uint32_t s_emitterCount = 0;

uint32_t nextSeed() {
    constexpr uint32_t kGoldenRatio = 0x9E3779B9;
    // Setting the lowest bit keeps the seed from being 0, a state that the generator in random()
    // could never leave.
    return (++s_emitterCount * kGoldenRatio) | 1;
}

// Counter-clockwise from the right: 90 degrees points straight up, to (0, 1).
Vec2 heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

} // namespace

void ParticleSystem::restartDice() {
    s_emitterCount = 0;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    const std::optional<ParticleSettings> settings = ParticleSettings::load(file);
    return settings ? create(*settings) : nullptr;
}

ParticleSystem* ParticleSystem::create(const ParticleSettings& settings) {
    Texture* texture = Director::instance().textures().load(settings.picture);
    return texture ? autoNew<ParticleSystem>(settings, texture) : nullptr;
}

// The blend must be chosen from m_settings, which is initialised first; the parameter has been
// moved from by then.
ParticleSystem::ParticleSystem(ParticleSettings settings, Texture* texture)
    : m_settings(std::move(settings)), m_texture(texture),
      m_blend(m_settings.additive ? kBlendAdditive : texture->naturalBlend()), m_randomState(nextSeed()) {
    restart();
}

void ParticleSystem::restart() {
    m_particles.clear();
    m_elapsed = 0;
    // A burst is simply debt from the start, paid by the next update as far as the capacity
    // allows.
    m_owed = static_cast<float>(std::max(m_settings.burst, 0));
    m_emitting = true;
    // A finished emitter has unscheduled itself, so it must be scheduled anew; off stage, onEnter
    // will do that.
    if (isRunning())
        scheduleUpdate();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : m_particles)
        advance(particle, seconds);
    // The dead go before emit counts the free room, so their places can be filled in the same
    // step.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting)
        emit(seconds);

    if (isFinished()) {
        m_particles.shrink_to_fit();
        unscheduleUpdate();
        // Last on purpose: the parent's hold on this node may be what keeps it alive, so no member
        // should be used afterwards.
        if (m_autoRemove)
            removeFromParent();
    }
}

void ParticleSystem::emit(float seconds) {
    const bool endless = m_settings.duration < 0;
    // The part of this step that still lies within the duration, taken before m_elapsed moves on.
    // With duration 1, 0.9 elapsed and a step of 0.25, it is 0.1, which at rate 50 adds 5
    // particles.
    const float emitting = endless ? seconds : std::clamp(m_settings.duration - m_elapsed, 0.0f, seconds);
    m_elapsed += seconds;
    // Without a rate, emission ends with the first call, yet a burst is still paid below.
    m_emitting = m_settings.rate > 0 && (endless || m_elapsed < m_settings.duration);

    if (m_settings.rate > 0 && emitting > 0)
        m_owed += m_settings.rate * emitting;
    // What finds no room is dropped, not saved up for a gush.
    m_owed = std::min(m_owed, static_cast<float>(m_settings.capacity - getParticleCount()));
    // The fraction waits for later steps: at rate 50 and 60 steps a second, 0.83 is owed after the
    // first step and 1.67 after the second, so one is born and 0.67 remains.
    if (m_owed < 1)
        return;
    const Vec2 birthplace = convertToWorldSpace({0, 0});
    for (; m_owed >= 1; --m_owed) {
        // Births are spread over the step, or a fast stream would come out in bands.
        advance(m_particles.emplace_back(newParticle(birthplace)), random() * emitting);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    const ParticleSettings& settings = m_settings;
    const Vec2 direction = heading(pick(settings.direction));
    Particle particle{};
    // Braces fix the order of the two draws, x before y; as function arguments they could be drawn
    // in either order.
    particle.position = Vec2{pick(settings.x), pick(settings.y)};
    // The same direction places and propels the particle, so a radius makes it start on a circle
    // and fly straight out from the centre.
    particle.position += direction * pick(settings.radius);
    particle.velocity = direction * pick(settings.speed);
    particle.birthplace = birthplace;
    particle.life = pick(settings.life);
    particle.outward = pick(settings.outward);
    particle.swirl = pick(settings.swirl);
    particle.size = std::max(pick(settings.size), 0.0f);
    particle.endSize = settings.endSize ? std::max(pick(*settings.endSize), 0.0f) : particle.size;
    particle.angle = pick(settings.angle);
    particle.spin = pick(settings.spin);
    const auto colorCount = static_cast<double>(settings.colors.size());
    // The product is a double because a float could round the largest random value times 3 up to
    // 3, one past the last colour.
    particle.color =
        settings.colors.empty() ? withAlpha(kWhite, 255) : settings.colors[static_cast<size_t>(random() * colorCount)];
    return particle;
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
    Vec2 acceleration = m_settings.gravity;
    if (particle.outward != 0 || particle.swirl != 0) {
        const float distance = lengthOf(particle.position);
        // At the very centre there is no direction, and dividing by 0 is avoided. Swirl pushes a
        // quarter turn counter-clockwise from outward.
        const Vec2 away = distance > 0 ? particle.position / distance : Vec2(0, 0);
        acceleration += away * particle.outward + Vec2(-away.y, away.x) * particle.swirl;
    }
    particle.velocity += acceleration * seconds;
    // The exponential makes the slowing independent of the step length: two half steps multiply to
    // the same factor as a whole one.
    if (m_settings.drag > 0)
        particle.velocity *= std::exp(-m_settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform) {
    if (m_particles.empty())
        return;
    const bool leftBehind = m_positionType == PositionType::Free;
    const Mat4 worldToNode = leftBehind ? getWorldToNodeTransform() : Mat4(1);
    std::vector<Quad> quads;
    quads.reserve(m_particles.size());
    for (const Particle& particle : m_particles) {
        // The transform will carry the quads along with the emitter, so the birthplace is first
        // brought back into the node's present space. Positions are offsets from it.
        const Vec2 origin = leftBehind ? transformPoint(worldToNode, particle.birthplace) : Vec2(0, 0);
        // A newborn's head start in emit can already exceed its life. Skipping it also spares
        // quadOf a division by a life of 0.
        if (particle.age < particle.life)
            quads.push_back(quadOf(particle, origin + particle.position));
    }
    renderer.addQuads(getGlobalZOrder(), {m_texture, m_blend, getProgram()}, quads, transform);
}

Quad ParticleSystem::quadOf(const Particle& particle, Vec2 centre) const {
    const float lived = particle.age / particle.life;
    float presence = 1;
    // With fadeIn 0.2, a particle at 0.1 of its life is half present. A fade of 0 never passes its
    // test, so it never divides.
    if (lived < m_settings.fadeIn)
        presence = lived / m_settings.fadeIn;
    if (1 - lived < m_settings.fadeOut)
        presence = std::min(presence, (1 - lived) / m_settings.fadeOut);
    const Rgba own = m_settings.endColor ? mixed(particle.color, *m_settings.endColor, lived) : particle.color;
    const Rgba tinted = own * withAlpha(getDisplayedColor(), static_cast<uint8_t>(getDisplayedOpacity() * presence));
    const Rgba color = m_texture->tint(tinted.rgb(), tinted.a);

    float clockwise = particle.angle + particle.spin * particle.age;
    // Swapping x and y gives the clockwise angle from straight up: a velocity of (1, 0) turns the
    // picture by 90 degrees.
    if (m_settings.alignToPath)
        clockwise += toDegrees(std::atan2(particle.velocity.x, particle.velocity.y));
    const Vec2 right = heading(-clockwise) * (std::lerp(particle.size, particle.endSize, lived) / 2);
    // Size is the width, and the height follows the picture's shape: size 32 with a 64 by 32
    // texture gives a quad 32 by 16.
    const Vec2 up = Vec2(-right.y, right.x) * (m_texture->size().height / m_texture->size().width);
    return {{Vec3(centre - right - up, 0), {0, 1}, color},
            {Vec3(centre + right - up, 0), {1, 1}, color},
            {Vec3(centre - right + up, 0), {0, 0}, color},
            {Vec3(centre + right + up, 0), {1, 0}, color}};
}

// A xorshift generator: 0 up to, but never, 1.
float ParticleSystem::random() {
    constexpr int kFloatBits = 24;
    m_randomState ^= m_randomState << 13;
    m_randomState ^= m_randomState >> 17;
    m_randomState ^= m_randomState << 5;
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of being
    // rounded up to it.
    return static_cast<float>(m_randomState >> (32 - kFloatBits)) / (1 << kFloatBits);
}

} // namespace vellora
