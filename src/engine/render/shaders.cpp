/*
 * Builds a GL program for each `Shader` out of strings: a vertex stage and a fragment stage that
 * share the varyings `at` and, but for `Plain`, `tint`. `compile` picks the fragment body by the
 * shader's number in the enum, links both stages and hands back the program with the location of
 * its `setting`. Vertices must arrive in clip space, as no matrix is applied to them here.
 */
#include "engine/render/shaders.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// The fragment source must be built with the same choice: a fragment stage that reads a varying
// which its vertex stage does not declare fails to link.
std::string vertexSource(bool isTinted) {
    std::string source = "attribute vec2 position;\nattribute vec2 texel;\nvarying vec2 at;\n";
    if (isTinted) source += "attribute vec4 color;\nvarying vec4 tint;\n";
    source += "void main() {\n    gl_Position = vec4(position, 0.0, 1.0);\n    at = texel;\n";
    if (isTinted) source += "    tint = color;\n";
    return source + "}";
}

// Software GL emulates medium precision with 16-bit floats, which is slower than high precision.
constexpr const char* kFragmentHead = R"(
#extension GL_OES_standard_derivatives : enable
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 at;
)";

/// In the order of `Shader`.
constexpr std::array<const char*, kShaderCount> kFragmentBodies{
    "void main() { gl_FragColor = tint; }",

    "void main() { gl_FragColor = texture2D(picture, at) * tint; }",

    "void main() { gl_FragColor = texture2D(picture, at); }",

    // Four samples to a pixel keep a much reduced picture smooth, without the memory of mipmaps.
    R"(void main() {
    #ifdef GL_OES_standard_derivatives
        vec2 rising = (dFdx(at) + dFdy(at)) * 0.25;
        vec2 falling = (dFdx(at) - dFdy(at)) * 0.25;
        vec4 sum = texture2D(picture, at + rising) + texture2D(picture, at - rising) +
                   texture2D(picture, at + falling) + texture2D(picture, at - falling);
        gl_FragColor = sum * 0.25 * tint;
    #else
        gl_FragColor = texture2D(picture, at) * tint;
    #endif
    })",

    // GL reads the matrix by columns, so the vector goes on the left.
    R"(uniform mat3 setting;
    void main() {
        vec4 pixel = texture2D(picture, at);
        gl_FragColor = vec4(clamp(pixel.rgb * setting, 0.0, pixel.a), pixel.a) * tint;
    })",

    R"(uniform float setting;
    void main() {
        if (texture2D(picture, at).a * tint.a <= setting) discard;
        gl_FragColor = tint;
    })",
};

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While the shader is attached, GL only marks it for deletion, so it lasts as long as the
    // program and goes with it.
    glDeleteShader(shader);
}

}  // namespace

Program compile(Shader shader) {
    const GLuint program = glCreateProgram();
    const bool isTinted = shader != Shader::Plain;
    attach(program, GL_VERTEX_SHADER, vertexSource(isTinted));
    attach(program, GL_FRAGMENT_SHADER,
           std::string(kFragmentHead) + (isTinted ? "varying vec4 tint;\n" : "") +
               kFragmentBodies[static_cast<int>(shader)]);
    // Locations take effect at the next link, so they are bound before it. Binding a name that the
    // program lacks, as `color` in `Plain`, is no error.
    glBindAttribLocation(program, kPositionAttribute, "position");
    glBindAttribLocation(program, kTexelAttribute, "texel");
    glBindAttribLocation(program, kColorAttribute, "color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A stage that failed to compile ends up here too, as the program then cannot link.
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logWarning("A shader did not compile: %s", reason.data());
    }
    // A shader without a `setting` gets -1, which `glUniform` calls silently ignore.
    return {program, glGetUniformLocation(program, "setting")};
}

}  // namespace engine
