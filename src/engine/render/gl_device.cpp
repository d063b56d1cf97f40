/*
 * Turns a DrawList into GLES2 calls on the window, a canvas picture or a kept frame. One of the
 * aim methods comes first: it makes sure of a context and sets the target size and direction that
 * vertices, scissors and reading back depend on. draw then sets the clip for each command and
 * passes it through add and addQuad, which gather triangles in vertices_ for as long as batch_
 * stays the same. flush sends them, and it has to run before any change of GL state that the
 * waiting triangles should not see.
 */
#include "engine/render/gl_device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Halves go away from zero, so 2.5 becomes 3.
int whole(float value) {
    return static_cast<int>(std::lround(value));
}

Color multiplied(Color a, Color b) {
    return {scaled(a.r, b.r), scaled(a.g, b.g), scaled(a.b, b.b), scaled(a.a, b.a)};
}

void setBlend(Blend blend) {
    if (blend == Blend::Copy) {
        // Without blending the source replaces the target, alpha included.
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is taken whole: half transparent red (128, 0, 0,
    // 128) over white gives (255, 127, 127).
    if (blend == Blend::Normal) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFunc(GL_ONE, GL_ONE);
    if (blend == Blend::Multiply) glBlendFunc(GL_DST_COLOR, GL_ZERO);
    if (blend == Blend::Erase) glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Shader shaderFor(const DrawCommand& command) {
    // The matrix goes before smoothing, as in forEachQuad, which may then still draw the picture
    // in patches.
    if (command.paint.matrix) return Shader::Matrix;
    if (command.isSmoothed()) return Shader::Reduced;
    return premultiplied(command.paint.color) == kWhite ? Shader::Plain : Shader::Textured;
}

bool GlDevice::hasContext() {
    return glGetString(GL_VERSION) != nullptr;
}

bool GlDevice::attach() {
    if (!hasContext()) return false;
    // The flat program doubles as the mark of a known context: if GL does not know its name,
    // everything made earlier is taken as lost.
    if (!glIsProgram(programs_.front().name)) {
        Texture::forgetUploads();
        // The other programs are left without a name, and flush compiles each when it is first
        // used.
        programs_ = {compile(Shader::Flat)};
        glGenFramebuffers(1, &canvasFramebuffer_);
        // Only forgotten, not deleted, since the number could belong to something else in the new
        // context.
        canvasStencil_ = 0;
        // The names of the last context mean nothing in this one.
        frameFramebuffer_ = frameTexture_ = frameStencil_ = 0;
        glDisable(GL_DITHER);
        for (const unsigned attribute : {kPositionAttribute, kTexelAttribute, kColorAttribute}) {
            glEnableVertexAttribArray(attribute);
        }
    }
    Texture::collectGarbage();
    return true;
}

bool GlDevice::aimAtWindow(Size pixels) {
    if (!attach()) return false;
    aim(0, pixels);
    return true;
}

// GL puts the lowest row of a target first in its texture. For upright rows the drawing is
// therefore turned upside down, which puts the picture's top row first.
bool GlDevice::aimAtPicture(Texture& picture, Rows rows) {
    if (!attach()) return false;
    aim(canvasFramebuffer_, picture.size(), rows == Rows::Upright);
    // Acts on the framebuffer that is bound, so it has to follow aim. It also replaces the canvas
    // attached before, if there was one.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.glName(), 0);
    return true;
}

// When isNew comes back true the frame's pixels are undefined, and the caller cannot build on the
// last frame. On failure isNew is left as it was.
bool GlDevice::aimAtFrame(Size pixels, bool& isNew) {
    if (!attach()) return false;
    // A context of its own may come with programs shared from the last, but never framebuffers.
    isNew = frameTexture_ == 0 || frameSize_ != pixels || !glIsFramebuffer(frameFramebuffer_);
    if (isNew) makeFrame(pixels);
    aim(frameFramebuffer_, pixels);
    return true;
}

void GlDevice::makeFrame(Size pixels) {
    dropFrame();
    frameSize_ = pixels;
    const int width = whole(pixels.width);
    const int height = whole(pixels.height);
    // One texel to a pixel, copied as it is.
    frameTexture_ = newGlTexture(false);
    // Null reserves the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The frame owns a stencil for as long as it lives, whereas a canvas is lent one for a single
    // draw.
    glGenRenderbuffers(1, &frameStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, frameStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &frameFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameStencil_);
}

void GlDevice::dropFrame() {
    if (frameTexture_ == 0) return;
    glDeleteFramebuffers(1, &frameFramebuffer_);
    glDeleteRenderbuffers(1, &frameStencil_);
    glDeleteTextures(1, &frameTexture_);
    frameFramebuffer_ = frameTexture_ = frameStencil_ = 0;
}

void GlDevice::showFrame() {
    if (!attach() || frameTexture_ == 0) return;
    aim(0, frameSize_);
    // The corners are already in GL's range of -1 to 1, so this goes around addQuad and fills the
    // batch itself. Copy makes the window take the frame's alpha as it is.
    batch_ = {Shader::Plain, frameTexture_, Blend::Copy};
    const Vertex bottomLeft{{-1, -1}, {0, 0}, kWhite};
    const Vertex topRight{{1, 1}, {1, 1}, kWhite};
    const Vertex bottomRight{{1, -1}, {1, 0}, kWhite};
    const Vertex topLeft{{-1, 1}, {0, 1}, kWhite};
    vertices_ = {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
    flush();
}

// The size and direction kept here are what addQuad, setScissor and read go by until the next aim.
void GlDevice::aim(unsigned framebuffer, Size pixels, bool isUpsideDown) {
    // An attached canvas would stay in memory after its end.
    if (isAtPicture_ && framebuffer != canvasFramebuffer_) {
        glBindFramebuffer(GL_FRAMEBUFFER, canvasFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }
    target_ = pixels;
    isAtPicture_ = framebuffer == canvasFramebuffer_;
    isUpsideDown_ = isUpsideDown;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, whole(pixels.width), whole(pixels.height));
}

void GlDevice::warmUp(Size surface) {
    if (!aimAtWindow(surface)) return;
    warmUpTarget();
    // The kept frame and the canvases are pictures, which the driver may store unlike the window.
    const std::shared_ptr<Texture> canvas = Texture::canvas(Size{4, 4});
    aimAtPicture(*canvas, Rows::Upright);
    // A canvas has no stencil of its own, and warmUpTarget draws through a mask.
    lendStencilToCanvas();
    warmUpTarget();
    dropCanvasStencil();
    // Also detaches the canvas, before its last owner here lets go of it.
    aimAtWindow(surface);
    finish();
}

/// Draws one pixel with each program and blend, and one through a mask, then clears the target.
void GlDevice::warmUpTarget() {
    // The driver's code differs for flat pictures and for sides that are powers of two.
    Image pixels(3, 3, kWhite);
    pixels.at(1, 1) = kBlack;
    const std::shared_ptr<Texture> picture =
        Texture::ofPixels(std::make_shared<const AnyImage>(std::move(pixels)));
    // Static because batch_ still holds its address after this returns.
    static constexpr ColorMatrix kSame{1, 0, 0, 0, 1, 0, 0, 0, 1};
    // One pixel in GL's range: on a target 4 wide, right is -1 + 2 / 4 = -0.5.
    const float right = -1 + 2 / target_.width;
    const float top = -1 + 2 / target_.height;
    const auto drawPixel = [&](Shader shader, Blend blend) {
        batch_ = {shader, shader == Shader::Flat ? 0 : picture->glName(), blend, &kSame, 0.5f};
        vertices_ = {{{-1, -1}, {0, 0}, kWhite}, {{right, -1}, {1, 0}, kWhite}, {{-1, top}, {0, 1}, kWhite}};
        // Sent at once, so that each pair of shader and blend gets a draw call of its own.
        flush();
    };
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    for (int shader = 0; shader < kShaderCount; ++shader) {
        for (const Blend blend : {Blend::Normal, Blend::Additive, Blend::Copy, Blend::Multiply, Blend::Erase})
            drawPixel(static_cast<Shader>(shader), blend);
    }
    // As setClip and writeMask draw.
    glEnable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // Passes where the count is 0 and raises it to 1, which the textured pixel below then asks
    // for.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    drawPixel(Shader::Threshold, Blend::Copy);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, 1, 0xff);
    drawPixel(Shader::Textured, Blend::Normal);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    clear(kBlack);
}

// The scissor confines glClear to the box. It is off afterwards in either case, so a caller that
// needs one has to set it again.
void GlDevice::clear(Color color, const std::optional<Rect>& within) {
    if (within) {
        glEnable(GL_SCISSOR_TEST);
        setScissor(*within);
    }
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

int GlDevice::draw(const DrawList& list, const std::optional<Rect>& within, std::size_t firstCommand) {
    drawCalls_ = 0;
    // Done before any clip is set, as setClip clears and counts in this stencil.
    if (isAtPicture_ && !list.masks.empty()) lendStencilToCanvas();

    glEnable(GL_SCISSOR_TEST);
    std::optional<Clip> clip;
    for (std::size_t i = firstCommand; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        Clip wanted = command.clip;
        if (within) {
            // The scissor of a whole frame, cut down to whole pixels of the box.
            wanted.box = wanted.box.intersection(*within);
            // Skipped before its clip is set, so no mask is written for a command that shows
            // nothing in the box.
            if (!command.toTarget.apply(command.region).intersects(wanted.box)) continue;
        }
        // A change of clip costs a flush and perhaps a new mask, so neighbours with equal clips
        // share one: clips A, A, B are set twice, not three times.
        if (!clip || *clip != wanted) {
            clip = wanted;
            setClip(*clip, list);
        }
        add(command, within);
    }
    // The last quads still need their scissor and stencil, so they go out before both are turned
    // off.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);

    dropCanvasStencil();
    return drawCalls_;
}

// Expects the canvas to be the current target. The size has to match the picture, as GLES2 does
// not accept attachments of different sizes.
void GlDevice::lendStencilToCanvas() {
    glGenRenderbuffers(1, &canvasStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, canvasStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, whole(target_.width), whole(target_.height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, canvasStencil_);
}

// Called while the canvas is still bound, because deleting a renderbuffer detaches it only from
// the bound framebuffer.
void GlDevice::dropCanvasStencil() {
    if (canvasStencil_ == 0) return;
    glDeleteRenderbuffers(1, &canvasStencil_);
    canvasStencil_ = 0;
}

void GlDevice::setScissor(const Rect& box) {
    // Edges are rounded rather than the width, so that boxes that share an edge still meet: 10.4
    // to 20.6 becomes 10 to 21, which is 11 wide.
    const int left = whole(box.left());
    const int bottom = whole(box.bottom());
    const int top = whole(box.top());
    // Upside down, the box is measured from the other end: in a target 100 high, 10 to 30 becomes
    // 70 to 90.
    glScissor(left, isUpsideDown_ ? whole(target_.height) - top : bottom, whole(box.right()) - left,
              top - bottom);
}

void GlDevice::setClip(const Clip& clip, const DrawList& list) {
    // Quads gathered so far belong to the clip before this one.
    flush();
    setScissor(clip.box);

    if (clip.mask == kNoMask) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // The scissor is already set, so only the counts inside the box are cleared.
    glClear(GL_STENCIL_BUFFER_BIT);
    // Mask pictures are to change the counts and leave no colour behind.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const int depth = writeMask(clip.mask, list);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Only pixels that every mask in the chain let through have reached this count.
    glStencilFunc(GL_EQUAL, depth, 0xff);
}

/// Each mask, from the outermost in, counts up the pixels that passed all before it. Answers the
/// count of those that passed every one.
int GlDevice::writeMask(int index, const DrawList& list) {
    if (index == kNoMask) return 0;
    const Mask& mask = list.masks[index];
    const int depth = writeMask(mask.outer, list);
    // Together with the increment this counts a pixel once per mask: where two pictures of the
    // outermost mask overlap, the first raises 0 to 1 and the second no longer finds 0.
    glStencilFunc(GL_EQUAL, depth, 0xff);
    for (const DrawCommand& command : mask.commands) {
        const Batch batch{Shader::Threshold, command.texture->glName(), Blend::Copy, nullptr, mask.threshold};
        addQuad(batch, command, command.region, command.paint.color);
    }
    // The caller changes the stencil test or the colour mask next, so nothing may be left waiting.
    flush();
    return depth + 1;
}

void GlDevice::add(const DrawCommand& command, const std::optional<Rect>& within) {
    const Paint& paint = command.paint;
    Color color = premultiplied(paint.color);
    // Flat pictures use no texture, so different ones with the same blend can share a batch.
    Batch batch{Shader::Flat, 0, paint.blend, paint.matrix};
    if (!command.needsPixels()) {
        color = multiplied(color, *command.texture->coverage().flatColor);
    } else {
        batch.shader = shaderFor(command);
        batch.texture = command.texture->glName();
    }
    command.forEachQuad(within, [&](const Rect& piece, Blend blend) {
        // Set for each piece, as opaque patches may be copied while the rest of the same picture
        // is blended.
        batch.blend = blend;
        addQuad(batch, command, piece, color);
    });
}

void GlDevice::addQuad(const Batch& batch, const DrawCommand& command, const Rect& piece, Color color) {
    // By edges, not by widths, so that neighbours get the very same numbers.
    const float left = std::max(piece.left(), command.region.left());
    const float right = std::min(piece.right(), command.region.right());
    // Picture rows count downwards, so bottom(), the smaller y, is the uppermost row here.
    const float first = std::max(piece.bottom(), command.region.bottom());
    const float last = std::min(piece.top(), command.region.top());
    // Nothing is left when the piece lies outside the region, or when the picture has empty
    // bounds.
    if (left >= right || first >= last) return;

    if (batch != batch_) {
        // Has to come before the assignment, since flush draws with the settings in batch_.
        flush();
        batch_ = batch;
    }
    // Texel coordinates run from 0 to 1 across this box, not the whole picture: with x 10 and
    // width 20, pixel 15 is at 0.25.
    const Rect& stored = command.texture->storedBox();
    const auto vertex = [&](float x, float row) {
        const Vec2 pixel = command.toTarget.apply(Vec2{x, row});
        // In a target 200 high, y 50 becomes -0.5, or 0.5 when upside down.
        const float up = pixel.y * 2 / target_.height - 1;
        return Vertex{{pixel.x * 2 / target_.width - 1, isUpsideDown_ ? -up : up},
                      {(x - stored.x) / stored.width, (row - stored.y) / stored.height},
                      color};
    };
    const Vertex topRight = vertex(right, first);
    const Vertex bottomLeft = vertex(left, last);
    // Two separate triangles that share a diagonal, so that any number of quads fits in one
    // GL_TRIANGLES call.
    vertices_.insert(vertices_.end(),
                     {vertex(left, first), topRight, bottomLeft, bottomLeft, topRight, vertex(right, last)});
}

void GlDevice::flush() {
    if (vertices_.empty()) return;
    Program& program = programs_[static_cast<int>(batch_.shader)];
    // Stored through the reference, so each program is compiled once per context.
    if (program.name == 0) program = compile(batch_.shader);
    glUseProgram(program.name);
    if (batch_.shader == Shader::Matrix)
        glUniformMatrix3fv(program.setting, 1, GL_FALSE, batch_.matrix->data());
    if (batch_.shader == Shader::Threshold) glUniform1f(program.setting, batch_.threshold);
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    setBlend(batch_.blend);

    // GL reads straight from vertices_, which must not change before glDrawArrays returns. After
    // that the vertices can be cleared.
    const Vertex& vertex = vertices_.front();
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.position);
    glVertexAttribPointer(kTexelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.texel);
    // Normalized, so bytes from 0 to 255 arrive as 0 to 1.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertex.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

Image GlDevice::read() const {
    Image image(whole(target_.width), whole(target_.height));
    if (image.isEmpty()) return image;
    // Four bytes a pixel fit GL's default row alignment of 4, so rows follow each other without
    // gaps at any width.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the lowest row first. An upside down target already has its top row there;
    // otherwise rows are swapped in pairs, and with 5 rows the middle one stays.
    if (!isUpsideDown_) {
        for (int row = 0; row < image.height / 2; ++row) {
            Color* line = &image.at(0, row);
            std::swap_ranges(line, line + image.width, &image.at(0, image.height - 1 - row));
        }
    }
    return image;
}

void GlDevice::finish() {
    glFinish();
}

}  // namespace engine
