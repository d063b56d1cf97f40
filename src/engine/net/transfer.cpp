/*
 * Configures one libcurl easy handle, collects the body through a static callback and turns the
 * result code into a response. The library keeps a pointer to the object for that callback, so a
 * transfer must stay at its address while it runs.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

/// At least 1, because the library takes 0 for "no limit".
long milliseconds(float seconds) {
    // The cast cuts off fractions: 0.0004 seconds would become 0 and is raised to 1, while 15
    // seconds give 15000.
    return std::max(1L, static_cast<long>(seconds * 1000));
}

}  // namespace

Transfer::Transfer(const std::string& url, const HttpLimits& limits)
    : handle_(curl_easy_init()), maxBytes_(limits.maxBytes) {
    const auto set = [this](CURLoption option, auto value) {
        return curl_easy_setopt(handle_, option, value) == CURLE_OK;
    };
    // These options must all be accepted, or the request is given up. A null handle from a failed
    // init fails here too, and cleaning up null does nothing.
    const bool isSafe = set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
                        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
                        set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!isSafe) {
        curl_easy_cleanup(handle_);
        handle_ = nullptr;
        return;
    }

    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectSeconds));
    set(CURLOPT_TIMEOUT_MS, milliseconds(limits.totalSeconds));
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a request waits for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
}

Transfer::~Transfer() {
    curl_easy_cleanup(handle_);
}

HttpResponse Transfer::finish(int result) {
    // This is the code the library reports when `receive` refuses a block.
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(static_cast<CURLcode>(result))};

    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // Any completed answer arrives here, so a 404 keeps its status and body. The body is moved
    // out, so call this once.
    return {.status = static_cast<int>(status), .body = std::move(body_)};
}

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes stored, a block of 10 fits and one of 11 stops the transfer.
    if (count > transfer.maxBytes_ - transfer.body_.size()) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
}

}  // namespace engine
