#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <thread>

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

void decodeAll(std::vector<Texture*> textures) {
    std::ranges::sort(textures, std::greater{}, areaOf);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) textures[i]->decode();
    };
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < std::min(textures.size(), kDecodingThreads); ++i) {
        if (areaOf(textures[i]) >= kAreaWorthAThread) workers.emplace_back(work);
    }
    work();
}

bool hidesAll(const DrawCommand& command, const Rect& viewport) {
    if (!command.texture->coverage().isOpaque || !command.paintsOver() || !command.isUpright()) return false;
    if (command.clip != Clip{viewport}) return false;
    // A pixel is drawn when its centre is covered.
    const Rect centers = viewport.grown(-0.25f);
    const Rect box = command.toTarget.apply(command.region.intersection(command.texture->coverage().bounds));
    return box.contains(centers.origin()) && box.contains({centers.right(), centers.top()});
}

}  // namespace

void DrawList::prepare(const Rect& viewport) {
    if (!std::ranges::is_sorted(commands, {}, &DrawCommand::globalZ)) {
        std::ranges::stable_sort(commands, {}, &DrawCommand::globalZ);
    }

    std::vector<Texture*> undecoded;
    noteUndecoded(commands, undecoded);
    for (const Mask& mask : masks) noteUndecoded(mask.commands, undecoded);
    decodeAll(std::move(undecoded));

    const auto cover = std::find_if(commands.rbegin(), commands.rend(),
                                    [&](const DrawCommand& command) { return hidesAll(command, viewport); });
    if (cover != commands.rend()) commands.erase(commands.begin(), std::prev(cover.base()));
}

}  // namespace engine
