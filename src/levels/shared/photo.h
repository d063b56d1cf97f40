#pragma once

// Photograph, mask, stamp and erase: how a treat that a child has made becomes a picture.
// Photos are upright, and neither a view's place on the screen nor a banner's squeeze shows in them.

#include "engine/render/render_texture.h"
#include "framework/globals.h"

namespace wembleton {

inline constexpr Rect kWholeCanvas{0, 0, IPAD_WIDTH, IPAD_HEIGHT};

/// The subjects with their children, back to front, as they lie within `frame` in the space of `view`.
/// Each is the view itself, a descendant at any depth, or without a parent; a hidden one is left out.
/// Name the treat's own nodes, or a hint or a popup may get into the picture.
///
/// Like any new node, the photo goes at the end of the step unless it is added to something. It is
/// placed over `frame`, and its `picture()` can be given to a sprite.
RenderTexture* photograph(const Node* view, const std::vector<Node*>& subjects, Rect frame = kWholeCanvas);

/// A photo of the box of `mask`, kept only where the mask is opaque and white.
RenderTexture* photographThrough(Sprite* mask, const Node* view, const std::vector<Node*>& subjects);

/// A photo of the whole canvas with the shapes of `holes` cut out. Laid over a stamp canvas, it lets
/// the stamps show only on the treat.
RenderTexture* photographAround(const std::vector<Sprite*>& holes, const Node* view,
                                const std::vector<Node*>& subjects);

/// A sprite without a parent, to serve as a mask or a hole at that place of the view.
Sprite* stencil(std::string_view picture, Vec2 position, float scale = 1);

/// Writes a PNG with alpha to the writable folder and answers its full path. A photo that cannot be
/// written is kept in memory under that path, so a full disk does not cost the child the treat.
std::string savePhoto(const RenderTexture* photo, const std::string& name);

/// An empty canvas over the whole design canvas, whose points are therefore the view's.
RenderTexture* addStampCanvas(Node* view, int z = 0);
/// Draws the picture centred on a point of the canvas. It costs no node.
void stamp(RenderTexture* canvas, std::string_view picture, Vec2 point, float scale = 1);
/// Clears the canvas wherever the picture, centred on the point, is opaque: a bite.
void erase(RenderTexture* canvas, std::string_view picture, Vec2 point, float scale = 1);

}  // namespace wembleton
