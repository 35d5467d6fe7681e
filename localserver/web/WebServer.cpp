#include "localserver/web/WebServer.h"

#include <httplib.h>

#include "localserver/link/Socket.h"

namespace localserver {
namespace {

constexpr std::size_t kWorkerCount = 2;

std::unique_ptr<httplib::Server> makeServer() {
    auto server = std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    server->set_tcp_nodelay(true);
    // A connection kept alive would hold up `stop`.
    server->set_keep_alive_max_count(1);
    // The default options let several servers share a port, and test runs must not.
    server->set_socket_options([](socket_t) {});
    return server;
}

// The library cuts a requested range out of a body or a sized stream whatever the status, but not out of a
// stream of unknown length: so the whole body goes as one, with a plain 200 and no length, as from a server
// that cannot send parts.
void sendWhole(std::string body, httplib::Response& response) {
    response.status = static_cast<int>(WebAnswer::Status::Ok);
    response.set_chunked_content_provider("application/octet-stream",
                                          [body = std::move(body)](std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              sink.done();
                                              return true;
                                          });
}

}  // namespace

WebServer::WebServer() : m_server(makeServer()), m_port(m_server->bind_to_any_port(kLoopback)) {}

WebServer::~WebServer() {
    stop();
}

bool WebServer::start(Handler handler) {
    if (m_port <= 0) return false;
    const auto respond = [handler](const httplib::Request& request, httplib::Response& response) {
        const WebAnswer answer = handler({request.method, request.path, request.body});
        if (answer.whole) return sendWhole(answer.body, response);
        // With the status left open, the library answers a byte range by itself.
        if (answer.status != WebAnswer::Status::Ok) response.status = static_cast<int>(answer.status);
        response.set_content(answer.body, "application/octet-stream");
    };
    m_server->Get(".*", respond);
    m_server->Post(".*", respond);

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!m_server->is_running()) std::this_thread::yield();
    return true;
}

void WebServer::stop() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

std::string WebServer::url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(m_port);
}

}  // namespace localserver
