#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class Mixer;

/// Gives orders to the mixer, in sequence, on a thread of its own, so that no frame waits for a
/// sound to be decoded and a stop never overtakes its play.
class MixerThread {
public:
    using Order = std::function<void(Mixer&)>;

    explicit MixerThread(std::unique_ptr<Mixer> mixer);
    /// Drops the orders that are still waiting and closes the mixer.
    ~MixerThread();

    void send(Order order);

private:
    void work();

    std::unique_ptr<Mixer> mixer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Order> orders_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
