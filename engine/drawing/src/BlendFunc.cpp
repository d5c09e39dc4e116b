/*
 * Translates OpenGL blend numbers through a stateless switch: 0x302 with 0x303 gives the pair of
 * alphaNonPremultiplied(), while a number outside the table, such as 0x308, takes the default.
 */
#include "engine/drawing/BlendFunc.h"

namespace engine {

BlendFunc::Factor BlendFunc::factorFromGL(int glEnum) {
    switch (glEnum) {
        case 0: return Factor::Zero;
        case 1: return Factor::One;
        case 0x300: return Factor::SrcColor;
        case 0x301: return Factor::OneMinusSrcColor;
        case 0x302: return Factor::SrcAlpha;
        case 0x303: return Factor::OneMinusSrcAlpha;
        case 0x304: return Factor::DstAlpha;
        case 0x305: return Factor::OneMinusDstAlpha;
        case 0x306: return Factor::DstColor;
        case 0x307: return Factor::OneMinusDstColor;
        default: return Factor::One;
    }
}

}  // namespace engine
