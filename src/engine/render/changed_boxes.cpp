#include "engine/render/changed_boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/render/gl_device.h"

namespace engine {
namespace {

/// In pixels: the grid on which changed parts are gathered into boxes.
constexpr int kCell = 16;
/// The share of a whole pass that the boxes may cost at most, and of the target that they may cover.
constexpr float kWorthBoxes = 0.75f;
/// How many pairs of boxes are weighed for joining in a frame at most.
constexpr int kMostJoinsWeighed = 24;
/// How far apart, in commands, the two lists may be found to draw alike again after a change.
constexpr std::size_t kMostSkippedToPair = 16;
/// More boxes than this are merged further, whatever it wastes: each box is sent every picture that
/// reaches it again, and the driver holds all that it was sent until the next frame is drawn. Fewer
/// merge the parts that an opaque picture paints over with those around it, such as the rows under the
/// home's hopping title plate, which the cuts then win back only in part.
constexpr std::size_t kMostChangedBoxes = 12;
/// How many boxes are weighed for cutting around what paints over part of them, in a frame at most.
constexpr int kMostCutsWeighed = 8;

bool sameMap(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool samePaint(const Paint& a, const Paint& b) {
    if (a.color != b.color || a.blend != b.blend) return false;
    return a.matrix && b.matrix ? *a.matrix == *b.matrix : a.matrix == b.matrix;
}

bool samePicture(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.textureVersion == b.textureVersion && a.region == b.region &&
           sameMap(a.toTarget, b.toTarget) && samePaint(a.paint, b.paint);
}

bool sameMask(int a, const DrawList& aList, int b, const DrawList& bList) {
    if (a == kNoMask || b == kNoMask) return a == b;
    const Mask& aMask = aList.masks[a];
    const Mask& bMask = bList.masks[b];
    // A stencil is drawn with its pictures alone: their own clip plays no part.
    return aMask.threshold == bMask.threshold &&
           std::ranges::equal(aMask.commands, bMask.commands, samePicture) &&
           sameMask(aMask.outer, aList, bMask.outer, bList);
}

bool drawsAlike(const DrawCommand& a, const DrawList& aList, const DrawCommand& b, const DrawList& bList) {
    return samePicture(a, b) && a.clip.box == b.clip.box && sameMask(a.clip.mask, aList, b.clip.mask, bList);
}

/// In target pixels: where the command may touch a pixel that lies in `piece`, a box of its
/// picture. A pixel is drawn when its centre is covered.
Rect touchedBox(const DrawCommand& command, const Rect& piece) {
    const Rect box =
        command.toTarget.apply(piece.intersection(command.region)).intersection(command.clip.box);
    if (box.isEmpty()) return {};
    const float left = std::floor(box.left()) - 1;
    const float bottom = std::floor(box.bottom()) - 1;
    return {left, bottom, std::ceil(box.right()) + 1 - left, std::ceil(box.top()) + 1 - bottom};
}

/// The parts of its picture where the command may change a pixel, as `GlDevice` draws it.
/// Turned or smoothed, a picture is drawn as one quad, but where all the texels that filtering
/// reads are transparent it adds nothing to the pixel.
template <typename Each>
void forEachTouchedPiece(const DrawCommand& command, Each each) {
    const Coverage& coverage = command.texture->coverage();
    const Blend blend = command.paint.blend;
    // Under these two blends, transparent pixels count too. A canvas painted since may have
    // been drawn anywhere.
    if (blend == Blend::Copy || blend == Blend::Multiply ||
        command.textureVersion != command.texture->version())
        return each(command.region);
    const bool isOneQuad = !command.isUpright() || command.isSmoothed();
    const bool addsNothingWhereClear = !command.paint.matrix && !coverage.flatColor && !command.isSmoothed();
    if (coverage.patches.empty() || (isOneQuad && !addsNothingWhereClear)) return each(coverage.bounds);
    // Filtering reads a texel beyond the sample on each side.
    const float reach = isOneQuad ? 2 : 0;
    for (const Coverage::Patch& patch : coverage.patches) {
        // A patch of another part of a sheet of many pictures.
        if (patch.box.grown(reach).overlaps(command.region)) each(patch.box.grown(reach));
    }
}

/// In target pixels: boxes inside which the command gives every pixel a value of its own,
/// whatever lay there, or nothing.
template <typename Each>
void forEachHiddenBox(const DrawCommand& command, Each each) {
    if (!command.paintsOver() || !command.isUpright() || command.isSmoothed() || command.paint.matrix) return;
    if (command.clip.mask != kNoMask) return;
    const Coverage& coverage = command.texture->coverage();
    // Filtering at the edge of an opaque part reads the texels beyond it, which may not be. A flat
    // colour is not filtered.
    const Affine& map = command.toTarget;
    const float reach = coverage.flatColor ? 1 : 1 + std::ceil(std::max(std::abs(map.a), std::abs(map.d)));
    const auto add = [&](const Rect& piece) {
        const Rect box = map.apply(piece.intersection(command.region)).intersection(command.clip.box);
        if (box.width > 2 * reach && box.height > 2 * reach) each(box.grown(-reach));
    };
    if (coverage.patches.empty()) {
        if (coverage.isOpaque) add(coverage.bounds);
        return;
    }
    std::vector<Rect> opaque;
    for (const Coverage::Patch& patch : coverage.patches) {
        if (!patch.isOpaque || !patch.box.overlaps(command.region)) continue;
        opaque.push_back(patch.box.intersection(command.region));
        add(opaque.back());
    }
    // The opaque patches lie in rows of tiles. Where one meets one in the next row, filtering reads
    // opaque texels on both sides of the seam, so the two hide together what lies over both.
    const auto isHigher = [](const Rect& a, const Rect& b) { return a.y < b.y; };
    std::ranges::sort(opaque, isHigher);
    for (const Rect& upper : opaque) {
        const auto [from, to] =
            std::equal_range(opaque.begin(), opaque.end(), Rect{0, upper.top()}, isHigher);
        for (auto lower = from; lower != to; ++lower) {
            const float left = std::max(upper.left(), lower->left());
            const float right = std::min(upper.right(), lower->right());
            if (left < right) add({left, upper.y, right - left, upper.height + lower->height});
        }
    }
}

/// In target pixels: all that the command draws, when it gives each of those pixels a value of its
/// own wherever it is filtered, as a picture opaque all over does, and its clip cuts it only along
/// whole pixels, as the scissor does.
std::optional<Rect> solidBox(const DrawCommand& command) {
    if (!command.paintsOver() || !command.isUpright() || command.isSmoothed() || command.paint.matrix)
        return {};
    const Coverage& coverage = command.texture->coverage();
    if (command.clip.mask != kNoMask || !coverage.isOpaque || !coverage.patches.empty()) return {};
    const Rect box = command.toTarget.apply(command.region.intersection(coverage.bounds));
    const Rect drawn = box.intersection(command.clip.box);
    const auto isCutEvenly = [](float edge, float cut) {
        return edge == cut || std::abs(cut - std::round(cut)) < 0.001f;
    };
    if (drawn.isEmpty() || !isCutEvenly(box.left(), drawn.left()) ||
        !isCutEvenly(box.right(), drawn.right()) || !isCutEvenly(box.bottom(), drawn.bottom()) ||
        !isCutEvenly(box.top(), drawn.top()))
        return {};
    return drawn;
}

/// In target pixels: what two solid boxes cover together, where that is a rectangle but for slivers
/// along its sides and a seam that holds no pixel's centre; a pixel is drawn when its centre is
/// covered.
std::optional<Rect> joinedSolid(const Rect& a, const Rect& b) {
    // Far less than the distance from a pixel's edge to its centre, and more than the rounding of
    // edges that were meant to meet.
    constexpr float kSlack = 0.01f;
    const auto isNear = [](float one, float other) { return std::abs(one - other) <= kSlack; };
    const auto holdsNoCentre = [](float from, float to) {
        return std::floor(from - kSlack - 0.5f) == std::floor(to + kSlack - 0.5f);
    };
    // Along one axis: the two spans meet or overlap, and a seam between them holds no centre.
    const auto meet = [&](float aFrom, float aTo, float bFrom, float bTo) {
        if (aFrom > bFrom) {
            std::swap(aFrom, bFrom);
            std::swap(aTo, bTo);
        }
        return bFrom <= aTo || (bFrom - aTo <= kSlack && holdsNoCentre(aTo, bFrom));
    };
    if (isNear(a.bottom(), b.bottom()) && isNear(a.top(), b.top()) &&
        meet(a.left(), a.right(), b.left(), b.right())) {
        const float left = std::min(a.left(), b.left());
        const float bottom = std::max(a.bottom(), b.bottom());
        return Rect{left, bottom, std::max(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
    }
    if (isNear(a.left(), b.left()) && isNear(a.right(), b.right()) &&
        meet(a.bottom(), a.top(), b.bottom(), b.top())) {
        const float left = std::max(a.left(), b.left());
        const float bottom = std::min(a.bottom(), b.bottom());
        return Rect{left, bottom, std::min(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
    }
    return std::nullopt;
}

/// In target pixels: boxes that several commands paint over together, each with the first of them,
/// such as the pieces of a stretched picture that covers the screen. Every pixel of one is given a
/// value of its own by one of those commands, whatever lay there before the first.
template <typename Each>
void forEachJoinedHiddenBox(const std::vector<DrawCommand>& commands, Each each) {
    struct Solid {
        Rect box;
        std::size_t first;
        bool isJoined = false;
    };
    std::vector<Solid> solids;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::optional<Rect> box = solidBox(commands[i]);
        if (!box) continue;
        Solid grown{*box, i};
        for (std::size_t other = 0; other < solids.size();) {
            const std::optional<Rect> both = joinedSolid(solids[other].box, grown.box);
            if (!both) {
                ++other;
                continue;
            }
            grown = {*both, std::min(grown.first, solids[other].first), true};
            solids.erase(solids.begin() + static_cast<std::ptrdiff_t>(other));
            other = 0;
        }
        solids.push_back(grown);
    }
    // A pixel is drawn when its centre is covered, and the scissor of a clip lies on whole pixels.
    for (const Solid& solid : solids) {
        if (solid.isJoined && solid.box.width > 2 && solid.box.height > 2)
            each(solid.box.grown(-1), solid.first);
    }
}

/// The costs below are in pixels, and weigh what software GL spends of the CPU on a quiet machine,
/// which is what a battery pays for: a pixel of a picture costs its worker threads some 25 ns, and a
/// draw call costs the frame thread about what a thousand or two pixels do. (For the length of a
/// frame a call weighs more, as the workers share out the pixels but not the calls.)
/// What a pass of its own over the pictures of a box costs beside drawing them. Two boxes that would
/// waste less than this in one become one.
constexpr float kPassCost = 512;
/// What software GL spends on a draw call and on a quad beside drawing their pixels.
constexpr float kCallCost = 1500;
constexpr float kQuadCost = 100;
/// Software GL keeps what it was given for each draw call, some 60 KB, until the next frame is drawn.
/// Up to this many calls hold too little to matter beside the pictures of a screen.
constexpr int kFewCalls = 128;

/// A draw list, and in target pixels where each command and each quad that `GlDevice` would send
/// for it lie, found once for the many boxes that are weighed in a frame.
class PlacedList {
public:
    explicit PlacedList(const DrawList& list) : list_(list) {
        commands_.reserve(list.commands.size());
        for (const DrawCommand& command : list.commands) {
            const bool needsPixels = command.needsPixels();
            const std::size_t firstQuad = quads_.size();
            command.forEachQuad(std::nullopt, [&](const Rect& piece, Blend blend) {
                quads_.push_back({command.toTarget.apply(piece.intersection(command.region)), blend});
            });
            commands_.push_back({command.toTarget.apply(command.region), firstQuad, quads_.size(),
                                 needsPixels ? command.texture.get() : nullptr,
                                 needsPixels ? shaderFor(command) : Shader::Flat});
        }
    }

    /// What drawing the list within a box sends software GL.
    struct Pass {
        /// Roughly what it costs, in pixels: those it touches, and for each draw call and quad as
        /// `GlDevice` batches them, what software GL spends on it beside its pixels.
        float cost = 0;
        int calls = 0;
    };
    /// Drawing the list within `box`, from its command `firstCommand` on.
    Pass costWithin(const Rect& box, std::size_t firstCommand = 0) const;

private:
    struct Quad {
        Rect box;
        Blend blend;
    };
    struct Command {
        Rect box;
        std::size_t firstQuad;
        std::size_t endQuad;
        /// None for a flat colour, which is drawn without its pixels.
        const Texture* texture;
        Shader shader;
    };

    const DrawList& list_;
    std::vector<Command> commands_;
    std::vector<Quad> quads_;
};

PlacedList::Pass PlacedList::costWithin(const Rect& box, std::size_t firstCommand) const {
    // What one draw call of `GlDevice` shares: a new one starts where any of it changes.
    struct Batch {
        const Texture* texture = nullptr;
        Shader shader = Shader::Flat;
        Blend blend = Blend::Normal;
        const ColorMatrix* matrix = nullptr;

        bool operator==(const Batch&) const = default;
    };
    float pixels = 0;
    int calls = 0;
    int quads = 0;
    std::optional<Batch> batch;
    std::optional<Clip> clip;
    for (std::size_t i = firstCommand; i < list_.commands.size(); ++i) {
        const DrawCommand& command = list_.commands[i];
        const Command& placed = commands_[i];
        Clip wanted = command.clip;
        wanted.box = wanted.box.intersection(box);
        if (!placed.box.intersects(wanted.box)) continue;
        if (clip != wanted) {
            clip = wanted;
            batch.reset();
            for (int mask = wanted.mask; mask != kNoMask; mask = list_.masks[mask].outer)
                calls += static_cast<int>(list_.masks[mask].commands.size());
        }
        for (std::size_t q = placed.firstQuad; q < placed.endQuad; ++q) {
            const Quad& quad = quads_[q];
            // As `DrawCommand::forEachQuad` leaves out those that miss the box.
            if (!quad.box.grown(1).intersects(box)) continue;
            const Batch next{placed.texture, placed.shader, quad.blend, command.paint.matrix};
            if (batch != next) {
                batch = next;
                ++calls;
            }
            ++quads;
            const Rect drawn = quad.box.intersection(clip->box);
            pixels += drawn.width * drawn.height;
        }
    }
    return {
        kPassCost + pixels + static_cast<float>(calls) * kCallCost + static_cast<float>(quads) * kQuadCost,
        calls};
}

/// Which cells of the target changed, and the first command that shows in each, gathered into a
/// few boxes, which may overlap once joined.
class ChangedCells {
public:
    explicit ChangedCells(const Rect& target)
        : target_(target),
          columns_(static_cast<int>(std::ceil(target.width / kCell))),
          rows_(static_cast<int>(std::ceil(target.height / kCell))),
          cells_(static_cast<std::size_t>(std::max(columns_ * rows_, 0))) {}

    /// A command that draws differently, within `box`. Where a later command paints over a cell,
    /// the cell looks as it did.
    void add(const Rect& box, std::size_t command) {
        forEachCell(box, false, [&](Cell& cell, int column, int row) {
            if (command < cell.drawnFrom) return;
            if (!std::exchange(cell.isChanged, true)) changedArea_ += areaWithin(column, row);
        });
    }
    /// Whether the cells that changed cover so much of the target that boxes would not save enough
    /// for the time spent weighing them.
    bool isMostlyChanged() const { return changedArea_ >= kWorthBoxes * target_.width * target_.height; }
    /// From the command on, every cell that lies wholly inside `box` is painted over, whatever lay
    /// there. Before any change is added.
    void cover(const Rect& box, std::size_t command) {
        forEachCell(box, true, [&](Cell& cell, int /*column*/, int /*row*/) {
            cell.drawnFrom = std::max(cell.drawnFrom, command);
        });
    }

    /// Runs of alike changed cells in a row, lengthened upwards while the row above has the same run.
    std::vector<ChangedBox> runs() const {
        struct Run {
            /// In cells: from the first to past the last, counted from the target's lower left.
            int fromColumn;
            int toColumn;
            int fromRow;
            int toRow;
            std::size_t drawnFrom;
        };
        const auto isChanged = [&](int column, int row) { return at(column, row).isChanged; };
        std::vector<Run> done;
        std::vector<Run> open;
        for (int row = 0; row < rows_; ++row) {
            std::vector<Run> next;
            for (int column = 0; column < columns_;) {
                if (!isChanged(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                const std::size_t drawnFrom = at(column, row).drawnFrom;
                while (column < columns_ && isChanged(column, row) && at(column, row).drawnFrom == drawnFrom)
                    ++column;
                const auto above = std::ranges::find_if(open, [&](const Run& run) {
                    return run.fromColumn == first && run.toColumn == column && run.drawnFrom == drawnFrom;
                });
                if (above == open.end()) {
                    next.push_back({first, column, row, row + 1, drawnFrom});
                } else {
                    next.push_back({first, column, above->fromRow, row + 1, drawnFrom});
                    open.erase(above);
                }
            }
            done.insert(done.end(), open.begin(), open.end());
            open = std::move(next);
        }
        done.insert(done.end(), open.begin(), open.end());

        std::vector<ChangedBox> boxes;
        boxes.reserve(done.size());
        for (const Run& run : done) {
            boxes.push_back({boxOf({run.fromColumn, run.fromRow, run.toColumn, run.toRow}), run.drawnFrom});
        }
        return boxes;
    }

    /// Joins the runs into a few boxes, and answers those, or the whole target unless they save a
    /// good part of what it costs. Each box is a pass of its own over the pictures in it, with draw
    /// calls of its own.
    std::vector<ChangedBox> cheapest(const std::vector<ChangedBox>& runs, const DrawList& list) const {
        if (runs.empty()) return {};
        // Each changed pixel is drawn again at least once: when most are, the boxes would not save
        // enough for the time spent weighing them.
        const auto area = [](const Rect& box) { return box.width * box.height; };
        float changed = 0;
        for (const ChangedBox& run : runs) changed += area(run.box);
        if (changed >= kWorthBoxes * area(target_)) return {{target_}};
        std::vector<Candidate> boxes;
        boxes.reserve(runs.size());
        for (const ChangedBox& run : runs) boxes.push_back({run});
        joinFreely(boxes);
        // The model is rough, and a whole pass is what a frame costs anyway when much changes: the
        // boxes must save a good part of it.
        const PlacedList placed(list);
        const PlacedList::Pass whole = placed.costWithin(target_);
        const float most = kWorthBoxes * whole.cost;
        if (!joinWhileCheaper(boxes, placed, most)) return {{target_}};

        const int mostCalls = std::max(whole.calls, kFewCalls);
        joinWhileCallsExceed(boxes, placed, mostCalls);
        cutAroundCovers(boxes, placed, mostCalls);
        float total = 0;
        std::vector<ChangedBox> chosen;
        for (const Candidate& box : boxes) {
            total += box.pass.cost;
            chosen.push_back(box.changed);
        }
        if (total >= most) return {{target_}};
        return chosen;
    }

private:
    struct Cell {
        bool isChanged = false;
        /// The first command that shows in it: the last from which it is painted over, or the first.
        std::size_t drawnFrom = 0;
    };

    std::size_t indexOf(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    const Cell& at(int column, int row) const { return cells_[indexOf(column, row)]; }
    /// Of the cell, in pixels: those at the target's far edges may lie partly outside.
    float areaWithin(int column, int row) const {
        const float width = std::min<float>(kCell, target_.width - static_cast<float>(column * kCell));
        const float height = std::min<float>(kCell, target_.height - static_cast<float>(row * kCell));
        return width * height;
    }

    /// Of the cells that `box` touches, or only of those that it holds wholly.
    void forEachCell(const Rect& box, bool onlyWhole, const auto& each) {
        const Rect within = box.intersection(target_);
        if (within.isEmpty()) return;
        const float left = (within.left() - target_.x) / kCell;
        const float bottom = (within.bottom() - target_.y) / kCell;
        const float right = (within.right() - target_.x) / kCell;
        const float top = (within.top() - target_.y) / kCell;
        // A cell at the target's far edges counts as whole where it leaves the target.
        const bool reachesRight = within.right() >= target_.right();
        const bool reachesTop = within.top() >= target_.top();
        const int fromColumn = static_cast<int>(onlyWhole ? std::ceil(left) : std::floor(left));
        const int fromRow = static_cast<int>(onlyWhole ? std::ceil(bottom) : std::floor(bottom));
        const int toColumn = std::min(
            columns_, static_cast<int>(onlyWhole && !reachesRight ? std::floor(right) : std::ceil(right)));
        const int toRow =
            std::min(rows_, static_cast<int>(onlyWhole && !reachesTop ? std::floor(top) : std::ceil(top)));
        for (int row = fromRow; row < toRow; ++row) {
            for (int column = fromColumn; column < toColumn; ++column) {
                each(cells_[indexOf(column, row)], column, row);
            }
        }
    }

    /// In cells of the grid, from the first to past the last, counted from the target's lower left.
    struct CellSpan {
        int fromColumn;
        int fromRow;
        int toColumn;
        int toRow;
    };
    /// The cells that `box`, which lies on the grid, holds.
    CellSpan cellsOf(const Rect& box) const {
        const auto first = [](float from) { return static_cast<int>(std::floor(from / kCell)); };
        const auto past = [](float to) { return static_cast<int>(std::ceil(to / kCell)); };
        return {first(box.left() - target_.x), first(box.bottom() - target_.y),
                std::min(columns_, past(box.right() - target_.x)),
                std::min(rows_, past(box.top() - target_.y))};
    }
    /// In target pixels: those of the target that the cells hold.
    Rect boxOf(const CellSpan& span) const {
        const Rect cells{target_.x + static_cast<float>(span.fromColumn * kCell),
                         target_.y + static_cast<float>(span.fromRow * kCell),
                         static_cast<float>((span.toColumn - span.fromColumn) * kCell),
                         static_cast<float>((span.toRow - span.fromRow) * kCell)};
        return cells.intersection(target_);
    }

    /// The first command that shows in every cell of `box`. Starting a box before its first command
    /// is right, only dearer.
    std::size_t firstCommandIn(const Rect& box) const {
        std::size_t first = std::numeric_limits<std::size_t>::max();
        const CellSpan span = cellsOf(box);
        for (int row = span.fromRow; row < span.toRow; ++row) {
            for (int column = span.fromColumn; column < span.toColumn; ++column)
                first = std::min(first, at(column, row).drawnFrom);
        }
        return first;
    }

    /// A box, and what drawing it costs once that is weighed.
    struct Candidate {
        ChangedBox changed;
        PlacedList::Pass pass;
    };
    /// Whether to join a pair, into `both`, and whether to weigh no more.
    struct Verdict {
        std::optional<Candidate> both;
        bool stops = false;
    };

    Candidate joined(const Candidate& one, const Candidate& other) const {
        const Rect box = hull(one.changed.box, other.changed.box);
        return {{box, firstCommandIn(box)}};
    }

    /// Weighs pairs of boxes, the pair whose hull wastes least first, as the likeliest to be worth
    /// joining, and joins those that `weigh(one, other, waste)` says to. Only pairs that `isPair`
    /// holds and whose hull wastes less than `mostWaste` are weighed, and a pair kept apart is weighed
    /// again only when one of the two has grown.
    template <typename IsPair, typename Weigh>
    static void joinPairs(std::vector<Candidate>& boxes, const IsPair& isPair, const Weigh& weigh,
                          float mostWaste = std::numeric_limits<float>::infinity()) {
        struct Pair {
            float waste;
            std::size_t one;
            std::size_t other;
            /// How often each had grown when the pair was made.
            int oneGrowth;
            int otherGrowth;
        };
        constexpr int kGone = -1;
        const auto isWorse = [](const Pair& a, const Pair& b) { return a.waste > b.waste; };
        const auto area = [](const Rect& box) { return box.width * box.height; };
        std::vector<int> growth(boxes.size(), 0);
        std::vector<Pair> pairs;
        const auto addPair = [&](std::size_t one, std::size_t other) {
            if (!isPair(boxes[one], boxes[other])) return false;
            const Rect& a = boxes[one].changed.box;
            const Rect& b = boxes[other].changed.box;
            const float waste = area(hull(a, b)) - area(a) - area(b);
            if (waste >= mostWaste) return false;
            pairs.push_back({waste, one, other, growth[one], growth[other]});
            return true;
        };
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) addPair(i, j);
        }
        std::ranges::make_heap(pairs, isWorse);
        while (!pairs.empty()) {
            std::ranges::pop_heap(pairs, isWorse);
            const Pair pair = pairs.back();
            pairs.pop_back();
            if (growth[pair.one] != pair.oneGrowth || growth[pair.other] != pair.otherGrowth) continue;
            Verdict verdict = weigh(boxes[pair.one], boxes[pair.other], pair.waste);
            if (verdict.stops) break;
            if (!verdict.both) continue;
            boxes[pair.one] = *verdict.both;
            ++growth[pair.one];
            growth[pair.other] = kGone;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (i == pair.one || growth[i] == kGone) continue;
                if (addPair(pair.one, i)) std::ranges::push_heap(pairs, isWorse);
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (growth[i] != kGone) boxes[kept++] = boxes[i];
        }
        boxes.resize(kept);
    }

    static bool isAnyPair(const Candidate& /*one*/, const Candidate& /*other*/) { return true; }

    /// With no cost model: joins boxes drawn from the same command while a pass less is worth more
    /// than what their hull wastes, then any while there are too many.
    void joinFreely(std::vector<Candidate>& boxes) const {
        const auto isAlike = [](const Candidate& one, const Candidate& other) {
            return one.changed.firstCommand == other.changed.firstCommand;
        };
        // Most pairs lie too far apart to be joined here, and are never weighed.
        joinPairs(
            boxes, isAlike,
            [&](const Candidate& one, const Candidate& other, float) -> Verdict {
                return {joined(one, other)};
            },
            kPassCost);
        joinClosest(boxes, kMostChangedBoxes);
    }

    /// Joins the pair whose hull wastes least, again and again, until `most` boxes are left. A busy
    /// screen has a hundred or more, so each box remembers the one beside which its hull wastes
    /// least, which is looked for again only when that one was joined, and the first command of a
    /// joined box is found once it is left.
    void joinClosest(std::vector<Candidate>& boxes, std::size_t most) const {
        if (boxes.size() <= most) return;
        struct Box {
            float left;
            float bottom;
            float right;
            float top;
            float area;
            /// What its hull with the nearest box wastes, and where that box is.
            float closest;
            std::size_t nearest;
            std::size_t candidate;
            bool isJoined;
        };
        std::vector<Box> live;
        live.reserve(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect& box = boxes[i].changed.box;
            live.push_back(
                {box.left(), box.bottom(), box.right(), box.top(), box.width * box.height, 0, 0, i, false});
        }
        const auto waste = [&](const Box& a, const Box& b) {
            const float width = std::max(a.right, b.right) - std::min(a.left, b.left);
            const float height = std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
            return width * height - a.area - b.area;
        };
        const auto findNearest = [&](std::size_t one) {
            Box& box = live[one];
            box.closest = std::numeric_limits<float>::infinity();
            for (std::size_t other = 0; other < live.size(); ++other) {
                if (other == one) continue;
                const float wasted = waste(box, live[other]);
                if (wasted < box.closest) {
                    box.closest = wasted;
                    box.nearest = other;
                }
            }
        };
        for (std::size_t one = 0; one < live.size(); ++one) findNearest(one);
        while (live.size() > most) {
            std::size_t one = 0;
            for (std::size_t next = 1; next < live.size(); ++next) {
                if (live[next].closest < live[one].closest) one = next;
            }
            const std::size_t other = live[one].nearest;
            Box& grown = live[one];
            const Box& gone = live[other];
            grown = {std::min(grown.left, gone.left),
                     std::min(grown.bottom, gone.bottom),
                     std::max(grown.right, gone.right),
                     std::max(grown.top, gone.top),
                     0,
                     0,
                     0,
                     grown.candidate,
                     true};
            grown.area = (grown.right - grown.left) * (grown.top - grown.bottom);
            // The last box takes the place of the one that is gone.
            const std::size_t moved = live.size() - 1;
            const std::size_t joinedAt = one == moved ? other : one;
            live[other] = live[moved];
            live.pop_back();
            for (std::size_t next = 0; next < live.size(); ++next) {
                if (next == joinedAt) continue;
                Box& box = live[next];
                if (box.nearest == one || box.nearest == other) {
                    findNearest(next);
                    continue;
                }
                if (box.nearest == moved) box.nearest = other;
                if (const float wasted = waste(box, live[joinedAt]); wasted < box.closest) {
                    box.closest = wasted;
                    box.nearest = joinedAt;
                }
            }
            findNearest(joinedAt);
        }
        std::vector<Candidate> kept;
        kept.reserve(live.size());
        for (const Box& box : live) {
            kept.push_back(boxes[box.candidate]);
            if (!box.isJoined) continue;
            ChangedBox& changed = kept.back().changed;
            changed.box = {box.left, box.bottom, box.right - box.left, box.top - box.bottom};
            changed.firstCommand = firstCommandIn(changed.box);
        }
        boxes = std::move(kept);
    }

    /// Joins boxes while one pass over the hull costs less than a pass over each, and gives each
    /// box its cost. A box costs no less once it is joined with another, so as soon as one costs
    /// `most` or more, the boxes together will too: then it answers false and weighs no more.
    bool joinWhileCheaper(std::vector<Candidate>& boxes, const PlacedList& placed, float most) const {
        for (Candidate& box : boxes) {
            box.pass = placed.costWithin(box.changed.box, box.changed.firstCommand);
            if (box.pass.cost >= most) return false;
        }
        int weighed = 0;
        bool isWorth = true;
        joinPairs(boxes, isAnyPair, [&](const Candidate& one, const Candidate& other, float) -> Verdict {
            if (weighed++ == kMostJoinsWeighed) return {.stops = true};
            Candidate both = joined(one, other);
            both.pass = placed.costWithin(both.changed.box, both.changed.firstCommand);
            if (both.pass.cost >= one.pass.cost + other.pass.cost) return {};
            if (both.pass.cost >= most) isWorth = false;
            return {.both = both, .stops = !isWorth};
        });
        return isWorth;
    }

    /// Joins boxes, whatever it costs, while together they send more draw calls than `most`: boxes
    /// that each send the many pictures of a busy screen again held several MB more than the whole
    /// frame does. One box never sends more calls than the whole target.
    void joinWhileCallsExceed(std::vector<Candidate>& boxes, const PlacedList& placed, int most) const {
        int calls = 0;
        for (const Candidate& box : boxes) calls += box.pass.calls;
        joinPairs(boxes, isAnyPair, [&](const Candidate& one, const Candidate& other, float) -> Verdict {
            if (calls <= most) return {.stops = true};
            Candidate both = joined(one, other);
            both.pass = placed.costWithin(both.changed.box, both.changed.firstCommand);
            calls += both.pass.calls - one.pass.calls - other.pass.calls;
            return {both};
        });
    }

    /// In target pixels, within `box`: the largest rectangle of its cells that a command after
    /// `first` paints over, every one of them, or nothing.
    Rect largestCovered(const Rect& box, std::size_t first) const {
        const CellSpan span = cellsOf(box);
        const int width = span.toColumn - span.fromColumn;
        if (width <= 0) return {};
        // Row by row from the bottom: how many cells up to this row are painted over in each
        // column, and the widest rectangle that stands on each run of those heights.
        std::vector<int> heights(static_cast<std::size_t>(width), 0);
        std::vector<int> rising;
        CellSpan best{};
        int bestArea = 0;
        for (int row = span.fromRow; row < span.toRow; ++row) {
            for (int column = 0; column < width; ++column) {
                int& height = heights[static_cast<std::size_t>(column)];
                height = at(span.fromColumn + column, row).drawnFrom > first ? height + 1 : 0;
            }
            rising.clear();
            for (int column = 0; column <= width; ++column) {
                const int height = column < width ? heights[static_cast<std::size_t>(column)] : 0;
                while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                    const int tallest = heights[static_cast<std::size_t>(rising.back())];
                    rising.pop_back();
                    const int from = rising.empty() ? 0 : rising.back() + 1;
                    if (tallest * (column - from) > bestArea) {
                        bestArea = tallest * (column - from);
                        best = {span.fromColumn + from, row + 1 - tallest, span.fromColumn + column, row + 1};
                    }
                }
                rising.push_back(column);
            }
        }
        if (bestArea == 0) return {};
        return boxOf(best).intersection(box);
    }

    /// Cuts a box in which a later command paints over a large part, where that costs less: the
    /// part and the bands around it are each drawn from the first command that shows in all of
    /// their cells, so that the pixels under the part are not drawn at all. A pass of its own for
    /// each piece sends the pictures over them again, so the pieces must cost less than the box and
    /// send no more than `mostCalls` draw calls with the other boxes.
    void cutAroundCovers(std::vector<Candidate>& boxes, const PlacedList& placed, int mostCalls) const {
        int calls = 0;
        for (const Candidate& box : boxes) calls += box.pass.calls;
        int weighed = 0;
        for (std::size_t i = 0; i < boxes.size() && weighed < kMostCutsWeighed;) {
            const Rect box = boxes[i].changed.box;
            const Rect covered = largestCovered(box, boxes[i].changed.firstCommand);
            if (covered.isEmpty()) {
                ++i;
                continue;
            }
            ++weighed;
            const Rect bands[] = {
                {box.left(), box.bottom(), box.width, covered.bottom() - box.bottom()},
                {box.left(), covered.top(), box.width, box.top() - covered.top()},
                {box.left(), covered.bottom(), covered.left() - box.left(), covered.height},
                {covered.right(), covered.bottom(), box.right() - covered.right(), covered.height},
            };
            std::vector<Candidate> pieces;
            float cost = 0;
            int pieceCalls = 0;
            for (const Rect& piece : {covered, bands[0], bands[1], bands[2], bands[3]}) {
                if (piece.isEmpty()) continue;
                Candidate& cut = pieces.emplace_back(Candidate{{piece, firstCommandIn(piece)}});
                cut.pass = placed.costWithin(piece, cut.changed.firstCommand);
                cost += cut.pass.cost;
                pieceCalls += cut.pass.calls;
            }
            const int callsAfter = calls - boxes[i].pass.calls + pieceCalls;
            if (cost >= boxes[i].pass.cost || callsAfter > mostCalls) {
                ++i;
                continue;
            }
            calls = callsAfter;
            // Each piece is weighed in turn too, as another command may paint over part of it.
            boxes[i] = pieces.front();
            boxes.insert(boxes.end(), pieces.begin() + 1, pieces.end());
        }
    }

    Rect target_;
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
    float changedArea_ = 0;
};

}  // namespace

std::vector<ChangedBox> changedBoxes(const DrawList& before, const DrawList& now, const Rect& target) {
    const std::vector<DrawCommand>& old = before.commands;
    const std::vector<DrawCommand>& fresh = now.commands;
    const auto alike = [&](std::size_t inOld, std::size_t inFresh) {
        return drawsAlike(old[inOld], before, fresh[inFresh], now);
    };
    // A pixel shows what the commands that cover it draw, in order. Outside the parts that the
    // commands that differ may touch, those are the same.
    const std::size_t shorter = std::min(old.size(), fresh.size());
    std::size_t first = 0;
    while (first < shorter && alike(first, first)) ++first;
    std::size_t last = 0;
    while (last < shorter - first && alike(old.size() - 1 - last, fresh.size() - 1 - last)) ++last;
    if (first == shorter && old.size() == fresh.size()) return {};

    // Where a command paints over, what lay there is of no account, in the old list and the new.
    ChangedCells cells(target);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        forEachHiddenBox(fresh[i], [&](const Rect& box) { cells.cover(box, i); });
    }
    forEachJoinedHiddenBox(fresh, [&](const Rect& box, std::size_t from) { cells.cover(box, from); });
    const auto add = [&](const DrawCommand& command, std::size_t at) {
        forEachTouchedPiece(command, [&](const Rect& piece) { cells.add(touchedBox(command, piece), at); });
    };
    const std::size_t oldEnd = old.size() - last;
    const std::size_t freshEnd = fresh.size() - last;
    // Between the common head and tail, the commands that draw alike in both lists are paired in
    // their order, where few came or went. A pixel whose commands from the one that paints it over
    // on are paired looks as it did; every other command marks the cells it touches, an old one as
    // if it lay in the new list after the pair before it, and so after any paired command that
    // paints over there first.
    std::size_t inOld = first;
    std::size_t inFresh = first;
    std::size_t afterPair = first == 0 ? 0 : first - 1;
    while (inOld < oldEnd || inFresh < freshEnd) {
        if (inOld < oldEnd && inFresh < freshEnd && alike(inOld, inFresh)) {
            afterPair = inFresh;
            ++inOld;
            ++inFresh;
            continue;
        }
        std::size_t oldGone = inOld < oldEnd ? 1 : 0;
        std::size_t freshCame = inFresh < freshEnd ? 1 : 0;
        for (std::size_t skip = 1; skip <= kMostSkippedToPair && oldGone + freshCame == 2; ++skip) {
            if (inOld + skip < oldEnd && alike(inOld + skip, inFresh)) {
                oldGone = skip;
                freshCame = 0;
            } else if (inFresh + skip < freshEnd && alike(inOld, inFresh + skip)) {
                oldGone = 0;
                freshCame = skip;
            }
        }
        for (const std::size_t end = inOld + oldGone; inOld < end; ++inOld) add(old[inOld], afterPair);
        for (const std::size_t end = inFresh + freshCame; inFresh < end; ++inFresh)
            add(fresh[inFresh], inFresh);
        if (cells.isMostlyChanged()) return {{target}};
    }
    return cells.cheapest(cells.runs(), now);
}

}  // namespace engine
