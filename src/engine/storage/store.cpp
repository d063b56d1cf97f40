#include "engine/storage/store.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/closed_at_exit.h"
#include "engine/core/log.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace {

/// Saves that fail one after another for the file's own sake before it is set aside. A file that
/// refuses every write would otherwise lose every change at every start.
constexpr int kRefusalsBeforeStartingAfresh = 3;

}  // namespace

/// A write goes to `values` and `unflushed`; a flush moves it on to `flushed`; the saver takes all
/// of `flushed` as one transaction. So flushes that come faster than the disk merge into one.
struct Store::State {
    std::mutex mutex;
    std::condition_variable changed;
    StoredValues values;
    StoredValues unflushed;
    StoredValues flushed;
    bool hasFile = false;
    bool saveWanted = false;
    bool isSaving = false;

    StoreFile file;  ///< The saver's alone while it runs.
    std::thread saver;

    /// A double holds every int and every float exactly.
    double readNumber(std::string_view key) {
        const std::lock_guard lock(mutex);
        const auto found = values.find(key);
        if (found == values.end()) return 0;
        if (const auto* whole = std::get_if<int>(&found->second)) return *whole;
        if (const auto* real = std::get_if<float>(&found->second)) return *real;
        return 0;
    }

    void write(std::string_view key, const StoredValue& value) {
        const std::lock_guard lock(mutex);
        const auto entry = values.try_emplace(std::string(key)).first;
        if (entry->second != value) unflushed[entry->first] = value;
        if (std::holds_alternative<std::monostate>(value)) {
            values.erase(entry);
        } else {
            entry->second = value;
        }
    }

    void saveUntilClosed() {
        bool hasWarned = false;
        bool hasStartedAfresh = false;
        int refusals = 0;
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return saveWanted || !hasFile; });
            if (!saveWanted) return;

            StoredValues batch = std::exchange(flushed, {});
            saveWanted = false;
            isSaving = true;
            lock.unlock();
            bool saved = file.save(batch);
            refusals = saved || !file.isRefusing() ? 0 : refusals + 1;
            if (!saved && !std::exchange(hasWarned, true)) logWarning("Progress could not be saved");
            if (refusals >= kRefusalsBeforeStartingAfresh && !std::exchange(hasStartedAfresh, true))
                saved = file.startAfresh(batch);
            lock.lock();

            // The next flush tries again. Merging leaves newer values of the same keys alone.
            if (!saved) flushed.merge(batch);
            isSaving = false;
            changed.notify_all();
        }
    }
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::~Store() {
    close();
}

bool Store::open(const std::string& path) {
    close();
    StoredValues loaded;
    const bool opened = state_->file.open(path, loaded);

    const std::lock_guard lock(state_->mutex);
    state_->values.merge(loaded);
    state_->hasFile = opened;
    if (opened) state_->saver = std::thread(&State::saveUntilClosed, state_.get());
    return opened;
}

void Store::close() {
    flush();
    std::unique_lock lock(state_->mutex);
    state_->hasFile = false;
    state_->changed.notify_all();
    lock.unlock();

    if (state_->saver.joinable()) state_->saver.join();
    state_->file.close();

    lock.lock();
    state_->values.clear();
    state_->unflushed.clear();
    state_->flushed.clear();
}

bool Store::readBool(std::string_view key) const {
    return state_->readNumber(key) != 0;
}

int Store::readInt(std::string_view key) const {
    const double number = state_->readNumber(key);
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Store::readFloat(std::string_view key) const {
    return static_cast<float>(state_->readNumber(key));
}

std::string Store::readString(std::string_view key) const {
    const std::lock_guard lock(state_->mutex);
    const auto found = state_->values.find(key);
    if (found == state_->values.end()) return {};
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : "";
}

bool Store::contains(std::string_view key) const {
    const std::lock_guard lock(state_->mutex);
    return state_->values.contains(key);
}

void Store::writeBool(std::string_view key, bool value) {
    state_->write(key, value ? 1 : 0);
}

void Store::writeInt(std::string_view key, int value) {
    state_->write(key, value);
}

void Store::writeFloat(std::string_view key, float value) {
    state_->write(key, value);
}

void Store::writeString(std::string_view key, std::string_view value) {
    state_->write(key, std::string(value));
}

void Store::erase(std::string_view key) {
    state_->write(key, {});
}

void Store::flush() {
    const std::lock_guard lock(state_->mutex);
    if (!state_->hasFile) return;

    for (auto& [key, value] : state_->unflushed) state_->flushed[key] = std::move(value);
    state_->unflushed.clear();
    if (state_->flushed.empty()) return;
    state_->saveWanted = true;
    state_->changed.notify_all();
}

void Store::flushAndWait() {
    flush();
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [this] { return !state_->saveWanted && !state_->isSaving; });
}

Store& store() {
    // The debug switch reads it from any thread to the last.
    return closedAtExit<Store, &Store::close>();
}

}  // namespace engine
