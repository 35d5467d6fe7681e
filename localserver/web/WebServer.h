#pragma once

// The local server's HTTP side: a server on a loopback port that hands each request to a handler.

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "localserver/Site.h"

namespace httplib {
class Server;
}

namespace localserver {

struct WebAnswer {
    enum class Status : int { Ok = 200, NotFound = 404, Failure = 500 };

    Status status = Status::Ok;
    std::string body;
    bool whole = false;  // also to a request for a byte range
};

/// An HTTP server on a free loopback port, with threads of its own.
class WebServer {
public:
    using Handler = std::function<WebAnswer(const WebRequest&)>;

    /// Takes the port; requests wait until `start`.
    WebServer();
    ~WebServer();

    /// False when there was no port to take.
    bool start(Handler handler);
    /// Returns when no request is being handled any more.
    void stop();

    /// Scheme, host and port, without a final slash.
    std::string url() const;

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    std::thread m_thread;
};

}  // namespace localserver
