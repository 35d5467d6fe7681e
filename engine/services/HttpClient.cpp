/*
 * Carries each request through three queues: waiting, running and finished. `send` wraps it in a
 * Transfer and queues it, the worker thread hands it to libcurl and collects it when it is done,
 * and deliverAnswers runs its callback on the thread that calls it. Ownership moves along with the
 * Transfer, and one mutex guards the queues while both threads are alive. The network work itself
 * runs without that mutex, so sending does not wait for it.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Lifetime.h"

namespace engine {
namespace {

constexpr long kTransferTimeoutSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr size_t kLargestBody = 16 << 20;
constexpr int kIdlePollMilliseconds = 1000;

std::unique_ptr<HttpClient> g_client;

// One request on its way, with the libcurl handle that carries it.
class Transfer {
public:
    Transfer(HttpRequest request, long connectTimeout) : m_request(std::move(request)) {
        m_response.tag = m_request.tag;
        for (const std::string& header : m_request.headers) {
            m_headers = curl_slist_append(m_headers, header.c_str());
        }
        curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMostRedirects);
        // Keeps libcurl from using signals for its timeouts, which would not suit a process with
        // several threads.
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, connectTimeout);
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::append);
        // The handle keeps this address, and that of the request's body below, for as long as the
        // transfer runs. A Transfer therefore stays where it was made and is passed on by pointer.
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, &m_response.body);
        if (m_request.method == HttpMethod::Post) {
            // Given explicitly so that a body with zero bytes in it is sent whole; otherwise
            // libcurl would measure it as a C string.
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_request.body.size()));
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body.c_str());
        }
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle goes first, because it still refers to the header list.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    CURL* handle() const { return m_handle; }

    // Called once libcurl has reported the end. A failed transfer is described by libcurl's own
    // text, whatever the status; otherwise 204 / 100 is 2 and succeeds, while 404 / 100 is 4 and
    // gives "status 404".
    void finish(CURLcode result) {
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &m_response.status);
        if (result != CURLE_OK) {
            m_response.error = curl_easy_strerror(result);
        } else if (m_response.status / 100 != 2) {
            m_response.error = "status " + std::to_string(m_response.status);
        }
        m_response.succeeded = m_response.error.empty();
    }

    void deliver() const {
        if (m_request.onAnswer) m_request.onAnswer(m_response);
    }

private:
    static size_t append(char* bytes, size_t, size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Any count other than the one offered makes libcurl abort with a write error, which
        // `finish` then reports. The limit is 16 << 20, or 16777216 bytes, and what arrived before
        // it stays in the body.
        if (body.size() + count > kLargestBody) return 0;  // fails the transfer
        body.append(bytes, count);
        return count;
    }

    HttpRequest m_request;
    HttpResponse m_response;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
};

}  // namespace

// Transfers are made and destroyed on the main thread, because their callbacks may hold nodes.
class HttpClient::Worker {
public:
    // The thread must be joined before the handles are touched, since it uses them without the
    // lock; after that no lock is needed. The handles leave the multi handle before it is cleaned
    // up, and the transfers themselves are destroyed with the members.
    ~Worker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (const auto& [handle, transfer] : m_running) curl_multi_remove_handle(m_multi, handle);
        curl_multi_cleanup(m_multi);
    }

    void start(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(transfer));
        // Ends the worker's poll at once; without it a new request could wait up to a second. This
        // call is one that libcurl allows from another thread while the poll is going on.
        curl_multi_wakeup(m_multi);
    }

    size_t finishedCount() {
        const std::lock_guard lock(m_mutex);
        return m_finished.size();
    }

    std::unique_ptr<Transfer> takeFinished() {
        const std::lock_guard lock(m_mutex);
        if (m_finished.empty()) return nullptr;
        auto transfer = std::move(m_finished.front());
        m_finished.pop_front();
        return transfer;
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        // A transfer passes from waiting to running under a single lock, so both cannot look empty
        // while one is in between. Finished answers may still be undelivered when this returns.
        m_progress.wait(lock, [this] { return m_waiting.empty() && m_running.empty(); });
    }

private:
    void run() {
        while (admitWaiting()) {
            int stillRunning = 0;
            curl_multi_perform(m_multi, &stillRunning);
            collectFinished();
            curl_multi_poll(m_multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
    }

    // False when it is time to stop.
    bool admitWaiting() {
        const std::lock_guard lock(m_mutex);
        for (auto& transfer : m_waiting) {
            CURL* const handle = transfer->handle();
            curl_multi_add_handle(m_multi, handle);
            m_running.emplace(handle, std::move(transfer));
        }
        m_waiting.clear();
        return !m_stopping;
    }

    void collectFinished() {
        const std::lock_guard lock(m_mutex);
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
            auto transfer = std::move(m_running.extract(message->easy_handle).mapped());
            // The result is read before the handle is removed, because the message does not
            // outlive that removal.
            transfer->finish(message->data.result);
            curl_multi_remove_handle(m_multi, transfer->handle());
            m_finished.push_back(std::move(transfer));
        }
        m_progress.notify_all();
    }

    CURLM* m_multi = curl_multi_init();
    std::mutex m_mutex;
    std::condition_variable m_progress;
    std::vector<std::unique_ptr<Transfer>> m_waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> m_running;
    std::deque<std::unique_ptr<Transfer>> m_finished;
    bool m_stopping = false;
    std::thread m_thread{[this] { run(); }};  // last, so that it starts on a complete object
};

HttpClient::HttpClient() {
    // Static, so that a client made again after a logout does not repeat it. It must come before
    // the worker, whose members already call libcurl.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_worker = std::make_unique<Worker>();
}

// Defined here, where Worker is a complete type, as the owning pointer needs in order to delete
// it.
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::instance() {
    if (!g_client) {
        g_client.reset(new HttpClient);
        // Answers still on their way after a logout would call what the logout has forgotten.
        lifetimes::add(Lifetime::Login, &g_client, destroyInstance);
    }
    return *g_client;
}

void HttpClient::destroyInstance() {
    lifetimes::drop(&g_client);
    g_client.reset();
}

void HttpClient::deliverAnswers() {
    // Counted first, so that the answer to a request sent from a callback waits for the next frame.
    for (size_t due = g_client ? g_client->m_worker->finishedCount() : 0; due > 0 && g_client; --due) {
        // The local pointer owns the transfer, so its callback may destroy the client while it
        // runs. With two answers due, the loop then ends after the first, because `g_client` is
        // null.
        if (const auto transfer = g_client->m_worker->takeFinished()) transfer->deliver();
    }
}

void HttpClient::waitForTransfers() {
    if (g_client) g_client->m_worker->waitUntilIdle();
}

void HttpClient::send(HttpRequest request) {
    m_worker->start(std::make_unique<Transfer>(std::move(request), m_connectTimeout));
}

}  // namespace engine
