/*
 * Paints chosen nodes of a view into textures, cuts those pictures with masks or holes, and saves
 * them. Each subject is painted through a matrix that leads from its parent's space to the view's
 * and then to the photo's own corner. Masks and holes go through the same path after the subjects,
 * under a blend borrowed for that one call. Stamping and erasing need no matrix, since a stamp
 * canvas shares the view's points.
 */
#include "levels/shared/photo.h"

#include "engine/storage/files.h"

namespace wembleton {
namespace {

/// Maps the space of the node's parent to that of the view.
Affine parentToView(const Node* node, const Node* view) {
    // The view's own transform is undone here, which keeps its place on the screen out of the
    // photo. A transform without an inverse falls back to identity.
    if (node == view) return view->toParentTransform().inverse().value_or(Affine{});
    Affine transform;
    // Each ancestor multiplies from the left, so the innermost applies first: for a node in A in B
    // in the view, the result is B * A. A node without a parent keeps the identity, so a stencil's
    // position is read as a point of the view.
    for (const Node* above = node->parent(); above && above != view; above = above->parent()) {
        transform = above->toParentTransform() * transform;
    }
    return transform;
}

void paintInPlace(RenderTexture* photo, Node* node, const Node* view) {
    // With a frame that starts at (100, 50), that point of the view lands on (0, 0) of the photo.
    const Affine viewToPhoto = Affine::placing(-photo->box().origin(), 0, {1, 1});
    photo->paint(*node, viewToPhoto * parentToView(node, view));
}

void blendInPlace(RenderTexture* photo, Sprite* shape, const Node* view, Blend blend) {
    // The shape may be on show as well, so its own blend is put back after the painting.
    const Blend usual = shape->blend();
    shape->setBlend(blend);
    paintInPlace(photo, shape, view);
    shape->setBlend(usual);
}

}  // namespace

RenderTexture* photograph(const Node* view, const std::vector<Node*>& subjects, Rect frame) {
    auto* photo = make<RenderTexture>(frame.size());
    // This must come before the painting, because paintInPlace reads the photo's box to find its
    // offset.
    photo->setPosition(frame.center());
    for (Node* subject : subjects) paintInPlace(photo, subject, view);
    return photo;
}

RenderTexture* photographThrough(Sprite* mask, const Node* view, const std::vector<Node*>& subjects) {
    // The mask's box is carried into the view's space first, so a mask deep in the tree still
    // frames the right part.
    RenderTexture* photo = photograph(view, subjects, parentToView(mask, view).apply(mask->box()));
    blendInPlace(photo, mask, view, Blend::Multiply);
    return photo;
}

RenderTexture* photographAround(const std::vector<Sprite*>& holes, const Node* view,
                                const std::vector<Node*>& subjects) {
    RenderTexture* photo = photograph(view, subjects);
    for (Sprite* hole : holes) blendInPlace(photo, hole, view, Blend::Erase);
    return photo;
}

Sprite* stencil(std::string_view picture, Vec2 position, float scale) {
    auto* shape = make<Sprite>(picture);
    shape->setPosition(position);
    shape->setScale(scale);
    return shape;
}

std::string savePhoto(const RenderTexture* photo, const std::string& name) {
    if (!photo->save(name)) files().keepInMemory(name, encodePng(photo->read(), Channels::Rgba));
    return files().writablePath(name);
}

RenderTexture* addStampCanvas(Node* view, int z) {
    return view->addChild(photograph(view, {}), z);
}

void stamp(RenderTexture* canvas, std::string_view picture, Vec2 point, float scale) {
    canvas->paint(*stencil(picture, point, scale));
}

void erase(RenderTexture* canvas, std::string_view picture, Vec2 point, float scale) {
    Sprite* shape = stencil(picture, point, scale);
    shape->setBlend(Blend::Erase);
    canvas->paint(*shape);
}

}  // namespace wembleton
