#pragma once

namespace engine {

/// `Plain` is `Textured` for quads whose colour is white: software GL would interpolate that colour
/// and multiply by it at every pixel, for the same bytes.
enum class Shader { Flat, Textured, Plain, Reduced, Matrix, Threshold };
inline constexpr int kShaderCount = 6;

inline constexpr unsigned kPositionAttribute = 0;
inline constexpr unsigned kTexelAttribute = 1;
inline constexpr unsigned kColorAttribute = 2;

struct Program {
    unsigned name = 0;
    /// Where the shader's one setting goes: its matrix or its threshold.
    int setting = -1;
};

/// In the current context. A failure is logged and gives a program that draws nothing.
Program compile(Shader shader);

}  // namespace engine
