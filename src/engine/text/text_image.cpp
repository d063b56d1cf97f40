#include "engine/text/text_image.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/text/text_block.h"

namespace engine {
namespace {

/// In pixels. A longer text is drawn less sharply.
constexpr float kMaxSide = 4000;
/// In pixels: how closely curves are followed.
constexpr double kCurveTolerance = 0.15;

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

/// The letters become a path, which is sharp at any scale and can be stroked.
void traceLetters(cairo_t* cairo, const TextBlock& block, Vec2 offset) {
    cairo_save(cairo);
    cairo_translate(cairo, offset.x, -offset.y);
    cairo_scale(cairo, block.scale(), block.scale());
    for (const TextBlock::Line& line : block.lines()) {
        cairo_move_to(cairo, line.start.x, line.start.y);
        pango_cairo_layout_line_path(cairo, line.glyphs);
    }
    cairo_restore(cairo);
}

void paintPath(cairo_t* cairo, Color fill, Color outline, float outlineWidth) {
    if (outlineWidth > 0) {
        setColor(cairo, outline);
        cairo_set_line_width(cairo, 2 * outlineWidth);  // The inner half ends up under the letters.
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    setColor(cairo, fill);
    cairo_fill(cairo);
}

void paintText(cairo_t* cairo, const TextBlock& block, const TextStyle& style) {
    cairo_set_tolerance(cairo, kCurveTolerance);
    if (style.shadowColor.a != 0) {
        // As a group, or the shadows of outline and letters would darken each other.
        const Color solid{style.shadowColor.r, style.shadowColor.g, style.shadowColor.b};
        cairo_push_group(cairo);
        traceLetters(cairo, block, style.shadowOffset);
        paintPath(cairo, solid, solid, style.outlineWidth);
        cairo_pop_group_to_source(cairo);
        cairo_paint_with_alpha(cairo, style.shadowColor.a / 255.0);
    }
    traceLetters(cairo, block, {});
    paintPath(cairo, style.color, style.outlineColor, style.outlineWidth);
}

/// Scales and moves the letters of `area` to pixels from the image's top-left corner.
void placeOnImage(cairo_t* cairo, float density, const Rect& area) {
    cairo_scale(cairo, density, density);
    cairo_translate(cairo, -area.x, -area.y);
}

/// How large the image of `ink` is drawn, and its pixels to a point.
struct ImageFrame {
    Rect area;
    float density = 1;
    int width = 0;
    int height = 0;
};

ImageFrame frameInk(const Rect& ink, const TextStyle& style, float pixelsPerPoint) {
    const Rect area = ink.grown(std::max(style.outlineWidth, 0.0f) + style.shadowOffset.length() + 1);
    const float density = std::min(pixelsPerPoint, kMaxSide / std::max(area.width, area.height));
    return {area, density, static_cast<int>(area.width * density) + 2,
            static_cast<int>(area.height * density) + 2};
}

Rect placeOf(const TextBlock& block, const ImageFrame& frame) {
    const Size size = Size{frame.width, frame.height} * (1 / frame.density);
    return {frame.area.x, block.size().height - frame.area.y - size.height, size.width, size.height};
}

void reorderChannels(Image& image) {
    for (Color& pixel : image.pixels) {
        const auto argb = std::bit_cast<std::uint32_t>(pixel);
        const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
        pixel = {channel(16), channel(8), channel(0), channel(24)};
    }
}

}  // namespace

Size measureText(const std::string& text, const TextStyle& style) {
    if (style.box.width > 0 && style.box.height > 0) return style.box;
    return TextBlock(text, style).size();
}

TextImage rasterizeText(const std::string& text, const TextStyle& style, float pixelsPerPoint) {
    const TextBlock block(text, style);
    const Rect ink = block.inkBox();
    if (ink.isEmpty()) return {};

    const ImageFrame frame = frameInk(ink, style, pixelsPerPoint);
    Image image(frame.width, frame.height);
    {
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            &image.pixels.front().r, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        placeOnImage(cairo.get(), frame.density, frame.area);
        paintText(cairo.get(), block, style);
    }
    reorderChannels(image);
    return {std::move(image), placeOf(block, frame)};
}

struct TracedText::Path {
    Owned<cairo_path_t, cairo_path_destroy> path;
};

TracedText::TracedText(const std::string& text, const TextStyle& style, float pixelsPerPoint)
    : style_(style) {
    const TextBlock block(text, style);
    const Rect ink = block.inkBox();
    if (ink.isEmpty()) return;

    const ImageFrame frame = frameInk(ink, style, pixelsPerPoint);
    density_ = frame.density;
    area_ = frame.area;
    imageSize_ = {frame.width, frame.height};
    place_ = placeOf(block, frame);
    // The paths are kept in pixels, exactly as painting on the image would have traced them. Letters
    // beyond the surface are left out, so it is as large as the image, but its pixels are never touched.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const auto trace = [&](Vec2 offset) {
        placeOnImage(cairo.get(), density_, area_);
        traceLetters(cairo.get(), block, offset);
        cairo_identity_matrix(cairo.get());
        auto path = std::make_unique<Path>(
            Path{Owned<cairo_path_t, cairo_path_destroy>(cairo_copy_path(cairo.get()))});
        cairo_new_path(cairo.get());
        return path;
    };
    if (style.shadowColor.a != 0) shadow_ = trace(style.shadowOffset);
    letters_ = trace({});
}

TracedText::TracedText(TracedText&&) noexcept = default;
TracedText& TracedText::operator=(TracedText&&) noexcept = default;
TracedText::~TracedText() = default;

Image TracedText::paint() const {
    if (!letters_) return {};
    Image image(static_cast<int>(imageSize_.width), static_cast<int>(imageSize_.height));
    {
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            &image.pixels.front().r, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        cairo_set_tolerance(cairo.get(), kCurveTolerance);
        // The paths are in pixels, the outline's width in points; every step stands where painting at
        // once has it, down to the transform that the shadow's group is laid down with.
        const auto append = [&](const Path& traced) {
            cairo_identity_matrix(cairo.get());
            cairo_append_path(cairo.get(), traced.path.get());
            placeOnImage(cairo.get(), density_, area_);
        };
        placeOnImage(cairo.get(), density_, area_);
        if (shadow_) {
            const Color solid{style_.shadowColor.r, style_.shadowColor.g, style_.shadowColor.b};
            cairo_push_group(cairo.get());
            append(*shadow_);
            paintPath(cairo.get(), solid, solid, style_.outlineWidth);
            cairo_pop_group_to_source(cairo.get());
            cairo_paint_with_alpha(cairo.get(), style_.shadowColor.a / 255.0);
        }
        append(*letters_);
        paintPath(cairo.get(), style_.color, style_.outlineColor, style_.outlineWidth);
    }
    reorderChannels(image);
    return image;
}

}  // namespace engine
