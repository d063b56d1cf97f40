#include "engine/audio/mixer_thread.h"

#include <SDL_thread.h>

#include "engine/audio/mixer.h"

namespace engine {

MixerThread::MixerThread(std::unique_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)), thread_(&MixerThread::work, this) {}

MixerThread::~MixerThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void MixerThread::send(Order order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    changed_.notify_one();
}

void MixerThread::work() {
    while (true) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !orders_.empty(); });
        if (stopping_) break;

        const Order order = std::move(orders_.front());
        orders_.pop_front();
        lock.unlock();
        order(*mixer_);
    }
    // SDL keeps an error text for each thread, and frees it only for the threads it started itself.
    SDL_TLSCleanup();
}

}  // namespace engine
