#pragma once

namespace engine {

enum class Shader { Flat, Textured, Reduced, Matrix, Threshold };
inline constexpr int kShaderCount = 5;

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
