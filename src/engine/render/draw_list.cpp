#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kDecodingThreads = 8;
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

}  // namespace

bool DrawCommand::isSmoothed() const {
    const bool isReduced = std::abs(toTarget.a * toTarget.d - toTarget.b * toTarget.c) < 0.25f;
    return isReduced && region.width * region.height >= kLeastSmoothedArea;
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
    // A picture whose file shows at once a pixel that is not opaque hides nothing whole, so GL need
    // not wait for its decoding before it takes those under it.
    const auto mayHideAll = [&](std::size_t index) {
        const DrawCommand& command = commands[index];
        return hidesAll(command, viewport, command.region) && !command.texture->isKnownTranslucent();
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
