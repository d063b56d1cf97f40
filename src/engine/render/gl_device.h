#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/shaders.h"

namespace engine {

/// Turns draw lists into batched GL calls on the window or on a canvas.
class GlDevice {
public:
    /// Each of these makes its target the one that the other calls work on. False without a context.
    bool aimAtWindow(Size pixels);
    /// A canvas is upright; a still layer is drawn the way up of the window and the kept frame, pixel
    /// for pixel as they are.
    enum class Rows { Upright, AsTheFrame };
    bool aimAtPicture(Texture& picture, Rows rows);
    /// The kept frame: a picture of the window's size that keeps what was drawn on it until the
    /// next frame. `isNew` tells whether it was made just now, and holds nothing yet.
    bool aimAtFrame(Size pixels, bool& isNew);
    /// Whether there is a context to draw with.
    static bool hasContext();
    /// Copies the kept frame onto the window, as it is.
    void showFrame();

    /// Has the driver build its code for every program and blend, on the window and on a picture,
    /// which it would otherwise do in the middle of the first frames that use them. Leaves the window
    /// black.
    void warmUp(Size surface);
    /// `color` is premultiplied. Only `within` is cleared, when there is one.
    void clear(Color color, const std::optional<Rect>& within = {});
    /// Answers the number of draw calls it took. With `within`, it draws only inside that box,
    /// and exactly what it would draw there without it. The commands before `firstCommand` are
    /// left out: one that paints over all of the box may start it.
    int draw(const DrawList& list, const std::optional<Rect>& within = {}, std::size_t firstCommand = 0);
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

    bool attach();
    void aim(unsigned framebuffer, Size pixels, bool isUpsideDown = false);
    void makeFrame(Size pixels);
    void dropFrame();
    void lendStencilToCanvas();
    void dropCanvasStencil();
    void warmUpTarget();
    void setScissor(const Rect& box);
    void setClip(const Clip& clip, const DrawList& list);
    int writeMask(int index, const DrawList& list);
    void add(const DrawCommand& command, const std::optional<Rect>& within);
    void addQuad(const Batch& batch, const DrawCommand& command, const Rect& piece, Color color);
    void flush();

    std::array<Program, kShaderCount> programs_;
    unsigned canvasFramebuffer_ = 0;
    unsigned canvasStencil_ = 0;
    unsigned frameFramebuffer_ = 0;
    unsigned frameTexture_ = 0;
    unsigned frameStencil_ = 0;
    Size frameSize_;

    Size target_;
    /// A picture is drawn into a texture of its own, which needs a stencil lent to it.
    bool isAtPicture_ = false;
    /// An upright picture is drawn upside down, which leaves its rows in the order of an image's.
    bool isUpsideDown_ = false;
    Batch batch_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

/// The program that `GlDevice` draws a command that needs its picture's pixels with.
Shader shaderFor(const DrawCommand& command);

}  // namespace engine
