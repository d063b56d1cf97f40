#pragma once

#include <string>

#include "engine/net/http.h"

namespace engine {

/// One GET request, set up for the web library, and the answer as it arrives.
class Transfer {
public:
    Transfer(const std::string& url, const HttpLimits& limits);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Null if the request could not be set up.
    void* handle() const { return handle_; }
    /// The answer, given the library's result code.
    HttpResponse finish(int result);

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

    void* handle_ = nullptr;
    std::size_t maxBytes_;
    std::string body_;
};

}  // namespace engine
