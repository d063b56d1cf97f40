#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0;     ///< 0 if no whole answer arrived.
    std::string body;   ///< Empty if no whole answer arrived.
    std::string error;  ///< Why none arrived.

    bool succeeded() const { return status >= 200 && status < 300; }
};

struct HttpLimits {
    float connectSeconds = 15;
    float totalSeconds = 60;
    std::size_t maxBytes = std::size_t{8} << 20;
};

using HttpHandler = std::function<void(const HttpResponse&)>;

/// Fetches an http or https address on a worker and returns at once. `onAnswer` is called once, on
/// the frame thread, in a later step. By then any scene may be gone, so it must hold no plain
/// pointer to a node. Requests that are under way when the process exits are dropped.
void httpGet(const std::string& url, HttpHandler onAnswer, HttpLimits limits = {});

/// Drops the requests that have not been answered; their handlers are never called.
void cancelHttpRequests();

}  // namespace engine
