/*
 * Registers its routes on a server that the caller owns, then listens on a thread of its own until
 * destroyed. The constructor returns only once the server is running, so a test can send requests
 * at once.
 */
#pragma once

#include <httplib.h>

#include <future>
#include <string>
#include <thread>

/// Serves on a free loopback port for as long as it lives, and adds some ways of answering badly.
class Loopback {
public:
    using Request = httplib::Request;
    using Response = httplib::Response;

    /// The answer at /ok.
    static inline const std::string kBody{"bin\0ary", 7};

    // Binding here, before the thread starts, makes the port known to url() from the beginning.
    explicit Loopback(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        server.Get("/ok", [](const Request&, Response& out) { out.set_content(kBody, "text/plain"); });
        server.Get("/go",
                   [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        // Gives no answer until the destructor fulfils the promise.
        server.Get("/hang", [this](const Request&, Response&) { released_.wait(); });
        server.Get("/endless", [](const Request&, Response& out) {
            out.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                // A successful write has the provider called again, so the body ends only when the
                // client goes away.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Get("/cut", [](const Request&, Response& out) {
            // Promises 100 bytes, sends 4 and gives up, so the client sees a body cut short.
            out.set_content_provider(100, "text/plain",
                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write("half", 4);
                                         return false;
                                     });
        });
        // One request per connection, so that no idle connection keeps a server thread waiting.
        server.set_keep_alive_max_count(1);
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Loopback() {
        // Must come before stop(): a handler still waiting at /hang would keep the listening
        // thread from ending, and its join would block.
        release_.set_value();
        server_.stop();
    }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server& server_;
    int port_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    // Declared last, so it is joined before the promise and future that the handlers use are
    // destroyed.
    std::jthread thread_;
};
