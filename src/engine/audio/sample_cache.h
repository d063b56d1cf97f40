#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/audio/mp3.h"

namespace engine {

/// Keeps the sounds played last in decoded form, within a budget. One thread at a time.
class SampleCache {
public:
    explicit SampleCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    /// Never null. The samples last as long as the caller holds them, whatever the cache drops.
    std::shared_ptr<const Samples> load(const std::string& path);

private:
    struct Entry {
        std::string path;
        std::shared_ptr<const Samples> samples;

        std::size_t bytes() const { return samples->size() * sizeof(Samples::value_type); }
    };

    std::size_t budgetBytes_;
    std::size_t usedBytes_ = 0;
    std::list<Entry> entries_;  ///< Most recently used first; a few dozen at most.
};

}  // namespace engine
