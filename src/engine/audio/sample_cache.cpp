/*
 * Looks a path up in a list ordered by use, decodes it on a miss, and drops entries from the back
 * until the budget holds.
 */
#include "engine/audio/sample_cache.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const Samples> SampleCache::load(const std::string& path) {
    if (const auto found = std::ranges::find(entries_, path, &Entry::path); found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return found->samples;
    }

    const Entry entry{path, std::make_shared<const Samples>(decodeMp3(path))};
    // Kept out, since storing it would push out everything else. An undecodable file costs 0 bytes
    // and is remembered as empty.
    if (entry.bytes() > budgetBytes_) return entry.samples;

    entries_.push_front(entry);
    usedBytes_ += entry.bytes();
    while (usedBytes_ > budgetBytes_) {
        usedBytes_ -= entries_.back().bytes();
        entries_.pop_back();
    }
    return entry.samples;
}

}  // namespace engine
