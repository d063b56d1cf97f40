/*
 * Splits a frame's draw commands into those whose pixels come from a stored copy of the window and
 * those drawn afresh. draw first asks match whether the copy still fits; if so, it is shown and
 * the rest are drawn over it. Otherwise unchanged finds candidates by key, choose thins them out,
 * and drawInTwo makes a new copy, or the list is drawn whole. kept_ lists, in draw order, what
 * pixels_ shows, so the two must change together. forgetUnless has to run first, since draw itself
 * never compares the copy's scene or size with the frame's.
 */
#include "engine/render/backdrop.h"

#include <algorithm>

#include "engine/render/gl_device.h"

namespace engine {
namespace {

/// In screens. A copy of the window costs about as much as drawing one opaque picture over all of it.
constexpr float kLeastKeptArea = 1.25f;
/// How far a frame's commands are looked for among the last frame's, past the last one found.
constexpr std::ptrdiff_t kLookAhead = 64;

/// Whether the pixels of the command may be kept: they change with nothing but the command.
bool isKeepable(const DrawCommand& command) {
    // A mask is an index into its own list, a matrix is held by pointer, and a canvas can be
    // painted again. Key records none of these.
    return command.clip.mask == kNoMask && !command.paint.matrix && !command.texture->isCanvas();
}

/// Boxes that hold every pixel the command can change, with pixels to spare for filtering. An
/// upright picture with patches is drawn patch by patch, and nothing outside them.
std::vector<Rect> reachOf(const DrawCommand& command) {
    constexpr float kSpare = 2;
    const Coverage& coverage = command.texture->coverage();
    const Blend blend = command.paint.blend;
    std::vector<Rect> boxes;
    const auto add = [&](const Rect& piece) {
        // Clipping comes last, so the spare pixels never reach outside the clip.
        const Rect box = command.toTarget.apply(piece.intersection(command.region))
                             .grown(kSpare)
                             .intersection(command.clip.box);
        if (!box.isEmpty()) boxes.push_back(box);
    };
    // Under these two blends, transparent pixels count too.
    if (blend == Blend::Copy || blend == Blend::Multiply) {
        add(command.region);
    } else if (coverage.patches.empty()) {
        add(coverage.bounds);
    } else {
        for (const Coverage::Patch& patch : coverage.patches) add(patch.box);
    }
    return boxes;
}

struct Reach {
    Rect hull;
    std::vector<Rect> boxes;

    // The first box replaces the empty hull; joining the two would stretch the hull to the origin.
    explicit Reach(const DrawCommand& command) : boxes(reachOf(command)) {
        for (const Rect& box : boxes) hull = hull.isEmpty() ? box : engine::hull(hull, box);
    }
    bool touches(const Reach& other) const {
        if (hull.isEmpty() || other.hull.isEmpty() || !hull.intersects(other.hull)) return false;
        return std::ranges::any_of(boxes, [&](const Rect& mine) {
            return std::ranges::any_of(other.boxes,
                                       [&](const Rect& theirs) { return mine.intersects(theirs); });
        });
    }
    // Overlaps count twice: two adjoining 10x10 patches at scale 1 grow to 14x14 each and give
    // 392, though together they cover 336.
    float area() const {
        float sum = 0;
        for (const Rect& box : boxes) sum += box.width * box.height;
        return sum;
    }
};

}  // namespace

Backdrop::Key Backdrop::Key::of(const DrawCommand& command) {
    return {command.texture.get(), command.region,      command.toTarget,
            command.paint.color,   command.paint.blend, command.clip.box};
}

// Floats are compared exactly, so a picture that moves by even a fraction of a pixel counts as
// changed.
bool Backdrop::Key::operator==(const Key& other) const {
    const Affine& x = toTarget;
    const Affine& y = other.toTarget;
    return texture == other.texture && region == other.region && x.a == y.a && x.b == y.b && x.c == y.c &&
           x.d == y.d && x.tx == y.tx && x.ty == y.ty && color == other.color && blend == other.blend &&
           clip == other.clip;
}

void Backdrop::forgetUnless(const Node* root, Size surface) {
    if (root == root_ && surface == surface_) return;
    root_ = root;
    surface_ = surface;
    lastKeys_.clear();
    kept_.clear();
    pixels_.reset();
}

int Backdrop::draw(GlDevice& device, const DrawList& list, Size surface) {
    const std::vector<DrawCommand>& commands = list.commands;
    std::vector<Key> keys;
    keys.reserve(commands.size());
    for (const DrawCommand& command : commands) keys.push_back(Key::of(command));

    int drawCalls = 0;
    if (const std::vector<bool> kept = match(commands); !kept.empty()) {
        device.showWhole(*pixels_);
        drawCalls = 1 + device.draw(list, kept, false);
    } else {
        // The old list must go before drawInTwo appends the new one.
        kept_.clear();
        std::vector<bool> chosen = unchanged(commands);
        if (choose(commands, chosen, surface) && device.canCopyWindow()) {
            drawCalls = drawInTwo(device, list, chosen, surface);
        } else {
            pixels_.reset();
            drawCalls = device.draw(list);
        }
    }
    // Replaced only now, because unchanged reads the last frame's keys. This also happens when the
    // copy was used, so candidates are there as soon as it stops fitting.
    lastKeys_ = std::move(keys);
    return drawCalls;
}

int Backdrop::drawInTwo(GlDevice& device, const DrawList& list, const std::vector<bool>& kept, Size surface) {
    const std::vector<DrawCommand>& commands = list.commands;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (kept[i]) kept_.push_back(commands[i]);
    }
    const int drawCalls = device.draw(list, kept, true);
    if (!pixels_ || pixels_->size() != surface) pixels_ = std::make_unique<Texture>(surface);
    // Must come between the two passes: any later, and the live pictures would be in the copy too.
    device.copyWindowInto(*pixels_);
    return drawCalls + device.draw(list, kept, false);
}

// Matches in order, each old key at most once. With A B C before and A X C now, X is not found and
// leaves the search at B, then C is found past it: true, false, true.
std::vector<bool> Backdrop::unchanged(const std::vector<DrawCommand>& commands) const {
    std::vector<bool> same(commands.size());
    auto last = lastKeys_.begin();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto end = lastKeys_.end() - last > kLookAhead ? last + kLookAhead : lastKeys_.end();
        const auto found = std::find(last, end, Key::of(commands[i]));
        if (found == end) continue;
        same[i] = true;
        last = std::next(found);
    }
    return same;
}

bool Backdrop::choose(const std::vector<DrawCommand>& commands, std::vector<bool>& kept, Size surface) {
    // For a 720x1280 window this is 1152000 pixels, so one full-screen picture is too little and
    // two are enough.
    const float least = kLeastKeptArea * surface.width * surface.height;
    float most = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!kept[i]) continue;
        const Rect box = commands[i].toTarget.apply(commands[i].region).intersection(commands[i].clip.box);
        most += box.width * box.height;
    }
    // A cheap way out before reaches are built and compared with one another.
    if (most < least) return false;

    std::vector<Reach> live;
    float area = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        Reach reach(commands[i]);
        if (kept[i]) {
            // Kept pictures are drawn before all live ones, so one that touches an earlier live
            // picture would wrongly end up beneath it. It turns live itself, and may in turn rule
            // out later candidates that touch it.
            kept[i] = isKeepable(commands[i]) &&
                      std::ranges::none_of(live, [&](const Reach& other) { return other.touches(reach); });
        }
        if (kept[i]) {
            area += reach.area();
        } else {
            live.push_back(std::move(reach));
        }
    }
    return area >= least;
}

std::vector<bool> Backdrop::match(const std::vector<DrawCommand>& commands) const {
    if (kept_.empty() || !pixels_ || !pixels_->isUploaded()) return {};
    std::vector<bool> kept(commands.size());
    std::vector<Reach> live;
    std::size_t next = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Looks only for the next kept picture, so the kept ones must all turn up in their old
        // order.
        if (next < kept_.size() && Key::of(commands[i]) == Key::of(kept_[next])) {
            const Reach reach(commands[i]);
            // Something live now lies under a kept picture, and drawing it on the copy would put
            // it on top.
            if (std::ranges::any_of(live, [&](const Reach& other) { return other.touches(reach); }))
                return {};
            kept[i] = true;
            ++next;
        } else {
            live.emplace_back(commands[i]);
        }
    }
    // The copy still shows a picture that this frame lacks or draws in another order.
    if (next < kept_.size()) return {};
    return kept;
}

}  // namespace engine
