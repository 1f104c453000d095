#pragma once

#include "engine/core/Object.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vellora {

/// An emitter of particles. It runs while on stage, hidden or not; its colour and opacity reach every particle.
/// Once finished it stays in the tree and costs nothing.
class ParticleSystem : public Node {
public:
    enum class PositionType {
        Free,     ///< living particles stay where they are in the world when the emitter moves
        Relative, ///< living particles move with the emitter
    };

    /// Null, with a log line, when the file or its picture cannot be loaded.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* create(const ParticleSettings& settings);
    /// The next emitters get the dice that the first ones of the process got, so that a replay shows the same sparkles.
    static void restartDice();

    ParticleSystem(ParticleSettings settings, Texture* texture);

    /// `Free` by default.
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }

    /// Removes the node from its parent when the emitter has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    /// Particles are premultiplied before they are blended.
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    /// Drops the living particles and emits from the start.
    void restart();

    /// Stops emitting; the living particles live on.
    void stop() { m_emitting = false; }

    bool isEmitting() const { return m_emitting; }
    bool isFinished() const { return !m_emitting && m_particles.empty(); }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    const ParticleSettings& getSettings() const { return m_settings; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Vec2 birthplace; ///< where the emitter was in the world
        float age, life;
        float outward, swirl;
        float size, endSize;
        float angle, spin;
        Rgba color;
    };

    void emit(float seconds);
    Particle newParticle(Vec2 birthplace);
    void advance(Particle& particle, float seconds) const;
    Quad quadOf(const Particle& particle, Vec2 centre) const;
    float random();
    float pick(Varied varied) { return varied.value + varied.spread * (2 * random() - 1); }

    ParticleSettings m_settings;
    Handle<Texture> m_texture;
    BlendFunc m_blend;
    PositionType m_positionType = PositionType::Free;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0; ///< particles due but not yet emitted
    uint32_t m_randomState;
    bool m_emitting = true;
    bool m_autoRemove = false;
};

} // namespace vellora
