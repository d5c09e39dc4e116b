#pragma once

namespace engine {

// How a drawn pixel combines with what is already there: result = src * source + dst * destination.
struct BlendFunc {
    enum class Factor {
        Zero,
        One,
        SrcColor,
        OneMinusSrcColor,
        SrcAlpha,
        OneMinusSrcAlpha,
        DstAlpha,
        OneMinusDstAlpha,
        DstColor,
        OneMinusDstColor,
    };

    Factor source = Factor::SrcAlpha;
    Factor destination = Factor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const {
        return source == o.source && destination == o.destination;
    }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Straight (non-premultiplied) alpha: the default for colour layers and plain pictures.
    static constexpr BlendFunc alphaNonPremultiplied() { return {Factor::SrcAlpha, Factor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc alphaPremultiplied() { return {Factor::One, Factor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {Factor::SrcAlpha, Factor::One}; }
    // Replaces the destination.
    static constexpr BlendFunc disable() { return {Factor::One, Factor::Zero}; }

    // Maps an OpenGL blend enum (as written in particle files: 0, 1, 0x300..0x307) to a factor;
    // unknown values give One.
    static Factor factorFromGL(int glEnum);
};

}  // namespace engine
