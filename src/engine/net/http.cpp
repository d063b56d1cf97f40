/*
 * Sends requests through one libcurl multi handle on a worker thread and brings the answers back
 * to the frame thread. `get` stores the handler under a new id and queues the request; the worker
 * moves it to its active list, runs the transfer and posts the response to the director, where the
 * handler is taken out and called. The mutex guards the handlers and the waiting list, while the
 * active list needs none. A request counts as cancelled once its id has no handler.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/transfer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr int kIdleMilliseconds = 60'000;

/// Runs all requests side by side on one worker, so a slow server holds up no other answer.
class HttpClient {
public:
    ~HttpClient() {
        // Without a request no worker was ever started. Otherwise the order matters: the flag is
        // set before the wake-up so that the worker sees it, and the handle is cleaned up only
        // after the worker has let go of it.
        if (!worker_.joinable()) return;
        stopping_ = true;
        curl_multi_wakeup(transfers_);
        worker_.join();
        curl_multi_cleanup(transfers_);
    }

    void get(const std::string& url, HttpHandler onAnswer, const HttpLimits& limits) {
        const std::lock_guard lock(mutex_);
        if (!worker_.joinable()) worker_ = std::thread(&HttpClient::work, this);
        handlers_[++lastId_] = std::move(onAnswer);
        waiting_.emplace_back(lastId_, url, limits);
        // Cuts the worker's poll short; otherwise an idle worker might notice the request only
        // after a minute. The library remembers a wake-up sent between two polls, so it is not
        // lost.
        curl_multi_wakeup(transfers_);
    }

    void cancelAll() {
        const std::lock_guard lock(mutex_);
        handlers_.clear();
        curl_multi_wakeup(transfers_);
    }

private:
    struct Request {
        Request(int id, const std::string& url, const HttpLimits& limits) : id(id), transfer(url, limits) {}

        int id;
        Transfer transfer;
    };

    static CURLM* startLibrary() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    void work() {
        while (!stopping_) {
            startWaiting();
            dropCancelled();
            int running = 0;
            curl_multi_perform(transfers_, &running);
            answerFinished();
            curl_multi_poll(transfers_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
        // The easy handles must leave the multi handle before clearing the list destroys them.
        for (const Request& request : active_)
            curl_multi_remove_handle(transfers_, request.transfer.handle());
        active_.clear();
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        while (!waiting_.empty()) {
            Request& request = waiting_.front();
            if (curl_multi_add_handle(transfers_, request.transfer.handle()) == CURLM_OK) {
                // Splicing moves the list entry without moving the request, whose address the
                // library already holds for its write callback.
                active_.splice(active_.end(), waiting_, waiting_.begin());
            } else {
                // Also reached when the transfer has no handle because its setup failed, so the
                // caller still gets an answer, with status 0.
                answer(request, CURLE_FAILED_INIT);
                waiting_.pop_front();
            }
        }
    }

    void dropCancelled() {
        const std::lock_guard lock(mutex_);
        active_.remove_if([this](const Request& request) {
            if (handlers_.contains(request.id)) return false;
            curl_multi_remove_handle(transfers_, request.transfer.handle());
            return true;
        });
    }

    void answerFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(transfers_, &left)) {
            const auto request = std::ranges::find(
                active_, message->easy_handle, [](const Request& each) { return each.transfer.handle(); });
            // The result is read before the handle is removed, because removing it invalidates the
            // message. The request is erased last, since the two calls above still use it.
            answer(*request, message->data.result);
            curl_multi_remove_handle(transfers_, request->transfer.handle());
            active_.erase(request);
        }
    }

    /// The worker never touches a handler: what one holds belongs to the frame thread.
    void answer(Request& request, CURLcode result) {
        director_.post([this, id = request.id, response = request.transfer.finish(result)] {
            // Taking the handler out makes a second call impossible, and a cancellation after the
            // post leaves none to call. The lock is released before the handler runs, so the
            // handler may itself start or cancel requests.
            if (const HttpHandler handler = takeHandler(id)) handler(response);
        });
    }

    HttpHandler takeHandler(int id) {
        const std::lock_guard lock(mutex_);
        auto entry = handlers_.extract(id);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

    // Both are set up before this client is complete, so at exit they outlast its worker.
    Director& director_ = director();
    CURLM* const transfers_ = startLibrary();

    std::mutex mutex_;
    std::map<int, HttpHandler> handlers_;
    std::list<Request> waiting_;
    int lastId_ = 0;

    std::list<Request> active_;  ///< The worker's alone.
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

HttpClient& client() {
    static HttpClient instance;
    return instance;
}

}  // namespace

void httpGet(const std::string& url, HttpHandler onAnswer, HttpLimits limits) {
    client().get(url, std::move(onAnswer), limits);
}

void cancelHttpRequests() {
    client().cancelAll();
}

}  // namespace engine
