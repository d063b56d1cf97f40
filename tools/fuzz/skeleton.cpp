// A skeleton's two files. The bytes stand in for each in turn, beside the girl's real other one.
// Seeds: Girl.json Girl.atlas

#include "engine/skeleton/skeleton.h"

#include "engine/storage/files.h"
#include "fuzz_target.h"
#include "stage.h"

namespace wembleton {
namespace {

void animate(const std::shared_ptr<SkeletonData>& data) {
    if (!data) return;
    auto* figure = make<Skeleton>(data);
    int track = 0;
    for (const SkeletonData::Clip& clip : data->clips) figure->queue(track++ % 4, clip.name, true);
    runBriefly(figure);
}

}  // namespace

void fuzz(std::string_view bytes) {
    static const std::string json = files().read("Girl.json").value();
    static const std::string atlas = files().read("Girl.atlas").value();
    animate(parseSkeletonData(bytes, atlas));
    animate(parseSkeletonData(json, bytes));
}

}  // namespace wembleton
