#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/shaders.h"

namespace engine {

/// Turns draw lists into batched GL calls on the window or on a canvas.
class GlDevice {
public:
    /// Each of these makes its target the one that the other calls work on. False without a context.
    bool aimAtWindow(Size pixels);
    bool aimAtCanvas(Texture& canvas);

    /// Has the driver build its code for the usual kinds of drawing, which it would otherwise do in the
    /// middle of the first frames, and leaves the window black.
    void warmUp(Size surface);
    /// Does the same for the kinds of drawing in `list` that have not been drawn yet, on the window
    /// that has just been cleared, leaving its colour as it was.
    void warmUpFor(const DrawList& list);
    /// `color` is premultiplied.
    void clear(Color color);
    /// Answers the number of draw calls it took.
    int draw(const DrawList& list);
    Image read() const;
    void finish();

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Color color;
    };
    /// What the quads of one draw call share.
    struct Batch {
        Shader shader = Shader::Flat;
        unsigned texture = 0;
        Blend blend = Blend::Normal;
        const ColorMatrix* matrix = nullptr;
        float threshold = 0;

        bool operator==(const Batch&) const = default;
    };

    static int kindOf(Shader shader, Blend blend);
    void warm(Shader shader, Blend blend, Color color);
    bool attach();
    void aim(unsigned framebuffer, Size pixels);
    void lendStencilToCanvas();
    void setClip(const Clip& clip, const DrawList& list);
    int writeMask(int index, const DrawList& list);
    void add(const DrawCommand& command);
    void addQuad(const Batch& batch, const DrawCommand& command, const Rect& piece, Color color);
    void flush();

    std::array<Program, kShaderCount> programs_;
    /// By `kindOf`, what the driver has built its code for in this context.
    std::vector<bool> warm_;
    std::unique_ptr<Texture> warmingPicture_;
    unsigned canvasFramebuffer_ = 0;
    unsigned canvasStencil_ = 0;

    Size target_;
    /// A canvas is drawn upside down, which leaves its rows in the order of an image's.
    bool isCanvas_ = false;
    Batch batch_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace engine
