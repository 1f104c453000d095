#pragma once

namespace vellora {

/// What a colour is multiplied by before blending. The values are OpenGL's, which is how layouts store them.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

/// How the weighted source and destination are combined; `Subtract` is source minus destination.
enum class BlendEquation { Add, Subtract, ReverseSubtract };

/// The weights of what is drawn (the source) and of what is there already (the destination).
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;

    /// The function of two OpenGL factor numbers; a number that names no factor keeps the default.
    static BlendFunc fromNumbers(int source, int destination);
};

inline constexpr BlendFunc kBlendPremultiplied{};
inline constexpr BlendFunc kBlendStraight{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendMultiply{BlendFactor::Zero, BlendFactor::SourceColor};
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};

} // namespace vellora
