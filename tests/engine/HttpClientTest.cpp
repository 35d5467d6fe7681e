/*
 * Sends real requests to a small server on the loopback address and checks when and how the
 * answers come back. Transfers run to their end in post(), but the callbacks fire only from
 * deliverAnswers(), which a test calls where the game's frame would.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "engine/services/HttpClient.h"

namespace engine {
namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Name") + ":" + request.body, "text/plain");
        });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // The port is already bound, so the address is valid before the thread starts. The
        // constructor then waits until the server runs, so that no request or stop() comes too
        // early.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~HttpClientTest() override {
        // The client goes first, while the server can still answer it. A thread must be joined
        // before its object is destroyed.
        HttpClient::destroyInstance();
        server.stop();
        listener.join();
    }

    void post(const std::string& url) {
        HttpClient::instance().send({.method = HttpMethod::Post,
                                     .url = url,
                                     .headers = {"X-Name: hero"},
                                     .body = "a=1",
                                     .onAnswer = [this](const HttpResponse& r) { answers.push_back(r); }});
        HttpClient::waitForTransfers();
    }

    httplib::Server server;
    std::thread listener;
    std::string address;
    std::vector<HttpResponse> answers;
};

TEST_F(HttpClientTest, AnswersArriveOnlyWhenTheFrameAsks) {
    // Each post waits for its transfer, which fixes the order of the answers.
    for (const std::string& url : {address + "/echo", address + "/none", std::string("file:///etc/hosts")}) {
        post(url);
    }
    EXPECT_TRUE(answers.empty());

    HttpClient::deliverAnswers();
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_TRUE(answers[0].succeeded);
    // The header and the body both reached the server, which joins them with a colon.
    EXPECT_EQ(answers[0].body, "hero:a=1");
    EXPECT_FALSE(answers[1].succeeded);
    EXPECT_EQ(answers[1].status, 404);
    EXPECT_FALSE(answers[2].succeeded);
    // The empty body shows that the local file was not read.
    EXPECT_EQ(answers[2].body, "");
}

TEST_F(HttpClientTest, DestroyingTheClientFromACallbackDropsTheOtherAnswers) {
    HttpClient::instance().send({.url = address, .onAnswer = [](auto&) { HttpClient::destroyInstance(); }});
    HttpClient::waitForTransfers();
    post(address + "/echo");
    HttpClient::deliverAnswers();
    // The first call destroyed the client midway, so this one must cope without it.
    HttpClient::deliverAnswers();
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace engine
