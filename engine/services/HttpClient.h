// HTTP requests that run side by side on a worker thread and answer on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    bool succeeded = false;  // the transfer completed with a status of 200 to 299
    long status = 0;         // 0 when no answer came
    std::string body;
    std::string error;  // why it did not succeed
    std::string tag;    // the request's
};

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    std::string tag;
    std::function<void(const HttpResponse&)> onAnswer;
};

class HttpClient {
public:
    // Made on first use; it lives for a login (engine/core/Lifetime.h).
    static HttpClient& instance();

    // Abandons the running transfers and drops the answers not yet delivered. An answer's callback
    // may call it.
    static void destroyInstance();

    // Runs the callbacks of the finished requests. The director calls it once a frame.
    static void deliverAnswers();

    // Blocks until no transfer is running, so that a simulated clock does not outrun the network.
    static void waitForTransfers();

    ~HttpClient();

    // For the requests sent from now on.
    void setConnectTimeout(int seconds) { m_connectTimeout = seconds; }

    void send(HttpRequest request);

private:
    class Worker;

    HttpClient();

    std::unique_ptr<Worker> m_worker;
    int m_connectTimeout = 30;
};

}  // namespace engine
