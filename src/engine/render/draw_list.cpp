#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kDecodingThreads = 4;
/// In pixels. Anything smaller is decoded sooner than a thread starts.
constexpr float kAreaWorthAThread = 128 * 128;

float areaOf(const Texture* texture) {
    return texture->size().width * texture->size().height;
}

void noteUndecoded(const std::vector<DrawCommand>& commands, std::vector<Texture*>& textures) {
    for (const DrawCommand& command : commands) {
        Texture* texture = command.texture.get();
        if (texture->needsDecoding() && std::ranges::find(textures, texture) == textures.end()) {
            textures.push_back(texture);
        }
    }
}

bool hidesAll(const DrawCommand& command, const Rect& viewport, const Rect& bounds) {
    if (!command.paintsOver() || !command.isUpright()) return false;
    if (command.clip != Clip{viewport}) return false;
    // A pixel is drawn when its centre is covered.
    const Rect centers = viewport.grown(-0.25f);
    const Rect box = command.toTarget.apply(command.region.intersection(bounds));
    return box.contains(centers.origin()) && box.contains({centers.right(), centers.top()});
}

bool hidesAll(const DrawCommand& command, const Rect& viewport) {
    const Coverage& coverage = command.texture->coverage();
    return coverage.isOpaque && hidesAll(command, viewport, coverage.bounds);
}

/// Workers that decode files, the largest first. Anything too small to be worth a thread is decoded
/// by the first to ask for it, and so is a file that a worker of its own decodes ahead.
class Decoders {
public:
    explicit Decoders(std::vector<Texture*> textures)
        : textures_(std::move(textures)), all_(textures_.begin(), textures_.end()) {
        std::ranges::sort(textures_, std::greater{}, areaOf);
        const auto worthAThread = std::ranges::count_if(textures_, isLeftToThreads);
        const auto count = std::min<std::size_t>(worthAThread, kDecodingThreads);
        for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
    }

    /// Stops those not started, and waits for those under way.
    ~Decoders() {
        next_ = textures_.size();
        workers_.clear();
    }

    /// Whether `texture` has its pixels, or needed none; a small one is decoded here.
    bool isReady(Texture* texture) {
        if (!all_.contains(texture)) return true;
        {
            const std::lock_guard lock(mutex_);
            if (ready_.contains(texture)) return true;
            // A texture is only changed by whoever started it.
            if (started_.contains(texture) || isLeftToThreads(texture)) return false;
            started_.insert(texture);
        }
        finishDecoding(texture);
        return true;
    }

    /// Until `texture` has its pixels, decoding it here if no one has started.
    void await(Texture* texture) {
        if (!all_.contains(texture)) return;
        {
            std::unique_lock lock(mutex_);
            if (!started_.insert(texture).second) {
                decoded_.wait(lock, [&] { return ready_.contains(texture); });
                return;
            }
        }
        finishDecoding(texture);
    }

    std::size_t readyCount() {
        const std::lock_guard lock(mutex_);
        return ready_.size();
    }

    /// Until more than `seen` files are decoded, or all are.
    void awaitMore(std::size_t seen) {
        std::unique_lock lock(mutex_);
        decoded_.wait(lock, [&] { return ready_.size() > seen || ready_.size() == textures_.size(); });
    }

    /// Leaves those that no one has started to be decoded ahead, beside the frames to come.
    void handOverTheRest() {
        next_ = textures_.size();
        const std::lock_guard lock(mutex_);
        for (Texture* texture : textures_) {
            if (started_.insert(texture).second) texture->decodeAhead();
        }
    }

private:
    static bool isLeftToThreads(const Texture* texture) {
        return areaOf(texture) >= kAreaWorthAThread && !texture->isDecodingAhead();
    }

    void work() {
        for (std::size_t i = next_++; i < textures_.size(); i = next_++) {
            Texture* texture = textures_[i];
            {
                const std::lock_guard lock(mutex_);
                // Its own worker may have started; one that is needed is taken over when asked for.
                if (started_.contains(texture) || texture->isDecodingAhead()) continue;
                started_.insert(texture);
            }
            finishDecoding(texture);
        }
    }

    void finishDecoding(Texture* texture) {
        texture->decode();
        const std::lock_guard lock(mutex_);
        ready_.insert(texture);
        decoded_.notify_all();
    }

    std::vector<Texture*> textures_;
    const std::set<Texture*> all_;
    std::atomic<std::size_t> next_ = 0;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::set<Texture*> started_;
    std::set<Texture*> ready_;
    /// Last, so that they stop before the rest goes.
    std::vector<std::jthread> workers_;
};

/// In picture pixels. Particles are smaller, and their many sizes must stay in one batch.
constexpr float kLeastSmoothedArea = 100 * 100;

/// In pixels: the grid on which changed parts are gathered into boxes.
constexpr int kCell = 16;
/// In pixels: what a pass of its own over the pictures of a box costs beside drawing them, for
/// software GL. Two boxes that would waste less than this in one become one.
constexpr float kPassCost = 64 * 64;
/// In pixels: what software GL spends on a draw call and on a quad beside drawing their pixels.
constexpr float kCallCost = 30000;
constexpr float kQuadCost = 100;
/// The share of a whole pass that the boxes may cost at most.
constexpr float kWorthBoxes = 0.75f;
/// How many pairs of boxes are weighed for joining in a frame at most.
constexpr int kMostJoinsWeighed = 24;
/// More boxes than this are merged further, whatever it wastes.
constexpr std::size_t kMostChangedBoxes = 16;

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
    for (const Coverage::Patch& patch : coverage.patches) each(patch.box.grown(reach));
}

/// In target pixels: a box inside which the command gives every pixel a value of its own,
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
    for (const Coverage::Patch& patch : coverage.patches) {
        if (patch.isOpaque) add(patch.box);
    }
}

/// Which cells of the target changed, and the first command that shows in each, gathered into a
/// few boxes that do not overlap.
class ChangedCells {
public:
    explicit ChangedCells(const Rect& target)
        : target_(target),
          columns_(static_cast<int>(std::ceil(target.width / kCell))),
          rows_(static_cast<int>(std::ceil(target.height / kCell))),
          cells_(static_cast<std::size_t>(std::max(columns_ * rows_, 0))) {}

    void add(const Rect& box) {
        forEachCell(box, false, [](Cell& cell) { cell.isChanged = true; });
    }
    /// The command paints over every cell that lies wholly inside `box`, whatever lay there.
    /// Commands come in their order.
    void cover(const Rect& box, std::size_t command) {
        forEachCell(box, true, [&](Cell& cell) {
            cell.isCovered = true;
            cell.first = command;
        });
    }

    /// Those that a command from `still` on covers look as they did.
    std::vector<ChangedBox> boxes(std::size_t still) const {
        // Runs of alike cells in a row, lengthened downwards while the next row has the same run.
        struct Run {
            int first;
            int end;
            int top;
            int bottom;
            std::size_t command;
        };
        const auto isChanged = [&](int column, int row) {
            const Cell& cell = at(column, row);
            return cell.isChanged && !(cell.isCovered && cell.first >= still);
        };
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
                const std::size_t command = at(column, row).first;
                while (column < columns_ && isChanged(column, row) && at(column, row).first == command)
                    ++column;
                const auto above = std::ranges::find_if(open, [&](const Run& run) {
                    return run.first == first && run.end == column && run.command == command;
                });
                if (above == open.end()) {
                    next.push_back({first, column, row, row + 1, command});
                } else {
                    next.push_back({first, column, above->top, row + 1, command});
                    open.erase(above);
                }
            }
            done.insert(done.end(), open.begin(), open.end());
            open = std::move(next);
        }
        done.insert(done.end(), open.begin(), open.end());

        std::vector<ChangedBox> boxes;
        for (const Run& run : done) {
            const Rect cells{target_.x + static_cast<float>(run.first * kCell),
                             target_.y + static_cast<float>(run.top * kCell),
                             static_cast<float>((run.end - run.first) * kCell),
                             static_cast<float>((run.bottom - run.top) * kCell)};
            boxes.push_back({cells.intersection(target_), run.command});
        }
        mergeCheaply(boxes);
        return boxes;
    }

    /// Joins boxes while one pass over their hull costs less than a pass over each, then answers
    /// them, or the whole target unless they save a good part of what it costs. Each box is a pass
    /// of its own over the pictures in it, with draw calls of its own.
    std::vector<ChangedBox> cheapest(std::vector<ChangedBox> boxes, const DrawList& list) const {
        if (boxes.empty()) return boxes;
        std::vector<float> costs;
        costs.reserve(boxes.size());
        for (const ChangedBox& changed : boxes)
            costs.push_back(list.costWithin(changed.box, changed.firstCommand));
        // The pairs that were weighed and kept apart, by their boxes.
        std::vector<std::pair<Rect, Rect>> apart;
        const auto area = [](const Rect& box) { return box.width * box.height; };
        for (int weighed = 0; weighed < kMostJoinsWeighed && boxes.size() > 1; ++weighed) {
            // The pair whose hull wastes least is the likeliest to be worth joining.
            std::optional<std::pair<std::size_t, std::size_t>> best;
            float least = 0;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const Rect& a = boxes[i].box;
                    const Rect& b = boxes[j].box;
                    if (std::ranges::find(apart, std::pair{a, b}) != apart.end()) continue;
                    const float waste = area(hull(a, b)) - area(a) - area(b);
                    if (!best || waste < least) {
                        least = waste;
                        best = {i, j};
                    }
                }
            }
            if (!best) break;
            const auto [one, other] = *best;
            const Rect joined = hull(boxes[one].box, boxes[other].box);
            const ChangedBox both{joined, firstCommandIn(joined)};
            const float cost = list.costWithin(both.box, both.firstCommand);
            if (cost >= costs[one] + costs[other]) {
                apart.emplace_back(boxes[one].box, boxes[other].box);
                continue;
            }
            boxes[one] = both;
            costs[one] = cost;
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
            costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(other));
        }
        float total = 0;
        for (const float cost : costs) total += cost;
        // The model is rough, and a whole pass is what a frame costs anyway when much changes: the
        // boxes must save a good part of it.
        if (total >= kWorthBoxes * list.costWithin(target_)) return {{target_}};
        return boxes;
    }

private:
    struct Cell {
        bool isChanged = false;
        bool isCovered = false;
        /// The last command that covers it.
        std::size_t first = 0;
    };

    std::size_t indexOf(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    const Cell& at(int column, int row) const { return cells_[indexOf(column, row)]; }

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
                each(cells_[indexOf(column, row)]);
            }
        }
    }

    /// The first command that shows in every cell of `box`. Starting a box before its first command
    /// is right, only dearer.
    std::size_t firstCommandIn(const Rect& box) const {
        std::size_t first = std::numeric_limits<std::size_t>::max();
        const int fromColumn = static_cast<int>((box.left() - target_.x) / kCell);
        const int fromRow = static_cast<int>((box.bottom() - target_.y) / kCell);
        const int toColumn =
            std::min(columns_, static_cast<int>(std::ceil((box.right() - target_.x) / kCell)));
        const int toRow = std::min(rows_, static_cast<int>(std::ceil((box.top() - target_.y) / kCell)));
        for (int row = fromRow; row < toRow; ++row) {
            for (int column = fromColumn; column < toColumn; ++column)
                first = std::min(first, at(column, row).first);
        }
        return first;
    }

    /// Joins boxes while a pass less is worth more than what their hull wastes, or while there are
    /// too many.
    void mergeCheaply(std::vector<ChangedBox>& boxes) const {
        const auto area = [](const Rect& box) { return box.width * box.height; };
        while (boxes.size() > 1) {
            float least = 0;
            std::size_t one = 0;
            std::size_t other = 0;
            const bool isTooMany = boxes.size() > kMostChangedBoxes;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    if (!isTooMany && boxes[i].firstCommand != boxes[j].firstCommand) continue;
                    const Rect& a = boxes[i].box;
                    const Rect& b = boxes[j].box;
                    const float waste = area(hull(a, b)) - area(a) - area(b);
                    if (other == 0 || waste < least) {
                        least = waste;
                        one = i;
                        other = j;
                    }
                }
            }
            if (other == 0 || (least >= kPassCost && !isTooMany)) return;
            const Rect joined = hull(boxes[one].box, boxes[other].box);
            boxes[one] = {joined, firstCommandIn(joined)};
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
        }
    }

    Rect target_;
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace

bool DrawCommand::isSmoothed() const {
    const bool isReduced = std::abs(toTarget.a * toTarget.d - toTarget.b * toTarget.c) < 0.25f;
    return isReduced && region.width * region.height >= kLeastSmoothedArea;
}

float DrawList::costWithin(const Rect& box, std::size_t firstCommand) const {
    // What one draw call of `GlDevice` shares: a new one starts where any of it changes.
    struct Batch {
        const Texture* texture = nullptr;
        bool isSmoothed = false;
        Blend blend = Blend::Normal;
        const ColorMatrix* matrix = nullptr;

        bool operator==(const Batch&) const = default;
    };
    float pixels = 0;
    int calls = 0;
    int quads = 0;
    std::optional<Batch> batch;
    std::optional<Clip> clip;
    for (std::size_t i = firstCommand; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        Clip wanted = command.clip;
        wanted.box = wanted.box.intersection(box);
        if (!command.toTarget.apply(command.region).intersects(wanted.box)) continue;
        if (clip != wanted) {
            clip = wanted;
            batch.reset();
            for (int mask = wanted.mask; mask != kNoMask; mask = masks[mask].outer)
                calls += static_cast<int>(masks[mask].commands.size());
        }
        const bool needsPixels = command.needsPixels();
        command.forEachQuad(box, [&](const Rect& piece, Blend blend) {
            const Batch next{needsPixels ? command.texture.get() : nullptr,
                             needsPixels && command.isSmoothed(), blend, command.paint.matrix};
            if (batch != next) {
                batch = next;
                ++calls;
            }
            ++quads;
            const Rect drawn =
                command.toTarget.apply(piece.intersection(command.region)).intersection(clip->box);
            pixels += drawn.width * drawn.height;
        });
    }
    return kPassCost + pixels + static_cast<float>(calls) * kCallCost + static_cast<float>(quads) * kQuadCost;
}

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

    ChangedCells cells(target);
    const auto add = [&](const DrawCommand& command) {
        forEachTouchedPiece(command, [&](const Rect& piece) { cells.add(touchedBox(command, piece)); });
    };
    const std::size_t oldEnd = old.size() - last;
    const std::size_t freshEnd = fresh.size() - last;
    for (std::size_t i = first; i < std::max(oldEnd, freshEnd); ++i) {
        const bool isInBoth = i < oldEnd && i < freshEnd;
        if (oldEnd == freshEnd && isInBoth && alike(i, i)) continue;
        if (i < oldEnd) add(old[i]);
        if (i < freshEnd) add(fresh[i]);
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        forEachHiddenBox(fresh[i], [&](const Rect& box) { cells.cover(box, i); });
    }
    // Where the common tail paints over, it looks the same whatever lies under it.
    std::vector<ChangedBox> boxes = cells.boxes(freshEnd);
    return cells.cheapest(std::move(boxes), now);
}

void DrawList::keep() {
    const auto keepMatrices = [this](std::vector<DrawCommand>& some) {
        for (DrawCommand& command : some) {
            if (command.paint.matrix)
                command.paint.matrix = &keptMatrices.emplace_back(*command.paint.matrix);
        }
    };
    keepMatrices(commands);
    for (Mask& mask : masks) keepMatrices(mask.commands);
}

void DrawList::prepare(const Rect& viewport) {
    if (!std::ranges::is_sorted(commands, {}, &DrawCommand::globalZ)) {
        std::ranges::stable_sort(commands, {}, &DrawCommand::globalZ);
    }

    std::vector<Texture*> undecoded;
    noteUndecoded(commands, undecoded);
    for (const Mask& mask : masks) noteUndecoded(mask.commands, undecoded);
    if (undecoded.empty()) {
        const auto cover = std::find_if(commands.rbegin(), commands.rend(), [&](const DrawCommand& command) {
            return hidesAll(command, viewport);
        });
        if (cover != commands.rend()) commands.erase(commands.begin(), std::prev(cover.base()));
        return;
    }

    // GL takes each picture that will be drawn as soon as it is decoded, while the workers decode the
    // rest. That is any picture above the topmost one that may hide all under it, and once that
    // one's pixels are known, it too or the pictures down to the next that may.
    Decoders decoders(std::move(undecoded));
    const auto mayHideAll = [&](std::size_t index) {
        return hidesAll(commands[index], viewport, commands[index].region);
    };
    std::size_t cover = commands.size();
    while (cover > 0 && !mayHideAll(cover - 1)) --cover;
    std::size_t uploaded = commands.size();
    std::vector<std::size_t> waiting;
    bool isCoverKnown = false;
    while (true) {
        const std::size_t seen = decoders.readyCount();
        while (!isCoverKnown && cover > 0 && decoders.isReady(commands[cover - 1].texture.get())) {
            if (hidesAll(commands[cover - 1], viewport)) {
                isCoverKnown = true;
                break;
            }
            --cover;
            while (cover > 0 && !mayHideAll(cover - 1)) --cover;
        }
        if (cover == 0) isCoverKnown = true;
        const std::size_t firstShown = cover == 0 ? 0 : cover - (isCoverKnown ? 1 : 0);
        for (; uploaded > firstShown; --uploaded) waiting.push_back(uploaded - 1);
        std::erase_if(waiting, [&](std::size_t index) {
            const DrawCommand& command = commands[index];
            if (!decoders.isReady(command.texture.get())) return false;
            if (command.needsPixels()) command.texture->glName();
            return true;
        });
        if (isCoverKnown && waiting.empty()) {
            commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(firstShown));
            break;
        }
        decoders.awaitMore(seen);
    }
    for (const Mask& mask : masks) {
        for (const DrawCommand& command : mask.commands) decoders.await(command.texture.get());
    }
    // Pictures hidden under the cover are not needed yet, and the frame does not wait for them.
    decoders.handOverTheRest();
}

}  // namespace engine
