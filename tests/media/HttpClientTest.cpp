/*
 * Runs the HTTP client against a real local server through curl, and once against a recording
 * transport. Transfers finish on other threads, but their callbacks are posted to a queue that the
 * test thread drains, so a test sends, waits by draining, and then reads the collected responses.
 * The waits are bounded, which turns a lost response into a failure instead of a hang.
 */
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/network/src/CurlHttpTransport.h"
#include "engine/recording/RecordingHttpTransport.h"
#include "media/LoopbackHttpServer.h"

namespace {

// Stands in for the Director's main-thread queue: the test's own thread drains it.
class MainThreadQueue {
public:
    // May be called from a transfer's thread, hence the lock. The function keeps a pointer to this
    // queue, which must therefore outlive the client that holds it.
    engine::HttpClient::MainThreadPoster poster() {
        return [this](std::function<void()> task) {
            std::lock_guard<std::mutex> lock(_mutex);
            _tasks.push_back(std::move(task));
        };
    }
    void drain() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // The tasks are taken out under the lock but run after it is released, so a task may
            // post another without blocking itself. The new one waits for the next drain.
            tasks.swap(_tasks);
        }
        for (auto& task : tasks) task();
    }
    // Drains until `done` holds; real time is only the transfers' own (bounded) latency.
    bool drainUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            // Gives up with false, so the caller's ASSERT_TRUE(waitFor(...)) reports a response
            // that never came.
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            drain();
        }
        return true;
    }

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _tasks;
};

// The two lists run in parallel: entry i of threads is the thread on which response i was
// delivered. They are filled by callbacks on the draining thread, so they need no lock.
struct Completed {
    std::vector<engine::HttpResponse> responses;
    std::vector<std::thread::id> threads;
};

class HttpClientTest : public ::testing::Test {
protected:
    void send(const std::string& url, const std::string& tag, size_t maxBodyBytes = engine::HttpRequest::kDefaultMaxBodyBytes,
              int totalTimeoutSeconds = 0) {
        // The callback copies the response, since the test reads it long after the callback has
        // returned.
        client.send({url, tag,
                     [this](engine::HttpClient*, const engine::HttpResponse& response) {
                         completed.responses.push_back(response);
                         completed.threads.push_back(std::this_thread::get_id());
                     },
                     maxBodyBytes, totalTimeoutSeconds});
    }
    bool waitFor(size_t count) {
        return queue.drainUntil([&] { return completed.responses.size() >= count; });
    }

    // Maps a path to the raw bytes sent back. An empty entry makes a server that never answers, a
    // missing Content-Length leaves the size unknown until the body arrives, and the path listed
    // at the end is sent bit by bit.
    LoopbackHttpServer server{{
        {"/ok", "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello"},
        {"/moved", "HTTP/1.0 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n"},
        {"/slow", ""},
        {"/unsized", "HTTP/1.0 200 OK\r\n\r\n" + std::string(5000, 'x')},
        {"/trickle", "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(100, 'x')},
    }, {"/trickle"}};
    // Declared before the client, whose poster points to it: members are destroyed in reverse
    // order, so the client goes first.
    MainThreadQueue queue;
    engine::HttpClient client{std::make_unique<engine::CurlHttpTransport>(), queue.poster()};
    Completed completed;
};

TEST_F(HttpClientTest, DeliversStatusHeadersBodyAndTag) {
    send(server.url("/ok"), "save/here.jpg");
    ASSERT_TRUE(waitFor(1));
    const auto& response = completed.responses[0];
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.tag, "save/here.jpg");
    EXPECT_NE(response.headers.find("Content-Type: text/plain\r\n"), std::string::npos);
}

// succeeded means that the server answered, not that it answered well; callers have to look at the
// status code too.
TEST_F(HttpClientTest, ReportsA404AsAnAnsweredRequest) {
    send(server.url("/nothing-here"), "t");
    ASSERT_TRUE(waitFor(1));
    EXPECT_TRUE(completed.responses[0].succeeded);
    EXPECT_EQ(completed.responses[0].statusCode, 404);
}

TEST_F(HttpClientTest, HandsARedirectBackWithoutFollowingIt) {
    send(server.url("/moved"), "t");
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(completed.responses[0].statusCode, 302);
    EXPECT_NE(completed.responses[0].headers.find("Location: /ok\r\n"), std::string::npos);
    // The count proves that no second request went to /ok.
    EXPECT_EQ(server.requestCount(), 1);
}

// No answer at all leaves the status at 0 and puts the reason into error.
TEST_F(HttpClientTest, FailsOnARefusedConnection) {
    send("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/ok", "t");
    ASSERT_TRUE(waitFor(1));
    EXPECT_FALSE(completed.responses[0].succeeded);
    EXPECT_EQ(completed.responses[0].statusCode, 0);
    EXPECT_FALSE(completed.responses[0].error.empty());
}

TEST_F(HttpClientTest, GivesUpOnAServerThatSendsNothingAfterTheReadTimeout) {
    // Set before sending, so that it applies to both requests.
    client.setTimeoutForRead(1);
    send(server.url("/slow"), "slow");
    send(server.url("/ok"), "fast");
    ASSERT_TRUE(waitFor(2));
    // The quick one is not held up behind the stalled one.
    EXPECT_EQ(completed.responses[0].tag, "fast");
    EXPECT_EQ(completed.responses[1].tag, "slow");
    EXPECT_FALSE(completed.responses[1].succeeded);
}

// The five bytes of /ok are announced and exceed 4. /unsized announces nothing, so its 5000 bytes
// can be refused only while they arrive. A body exactly as long as its bound is accepted.
TEST_F(HttpClientTest, RefusesABodyPastItsBoundByItsLengthOrAsItArrives) {
    send(server.url("/ok"), "declared", 4);
    send(server.url("/unsized"), "arriving", 4000);
    send(server.url("/unsized"), "within", 5000);
    ASSERT_TRUE(waitFor(3));
    for (const engine::HttpResponse& response : completed.responses) {
        SCOPED_TRACE(response.tag);
        EXPECT_EQ(response.succeeded, response.tag == "within");
        // A refused response may carry part of the body, but no more than 4000 bytes.
        EXPECT_LE(response.body.size(), response.tag == "within" ? 5000u : 4000u);
    }
}

TEST_F(HttpClientTest, GivesUpOnATrickleAfterTheTotalTimeout) {
    // A byte every 100 ms never trips the read time-out; 100 of them take 10 s.
    const auto start = std::chrono::steady_clock::now();
    send(server.url("/trickle"), "trickle", engine::HttpRequest::kDefaultMaxBodyBytes, 1);
    ASSERT_TRUE(waitFor(1));
    EXPECT_FALSE(completed.responses[0].succeeded);
    // The limit of 5 s lies between the 1 s time-out and the 10 s a full transfer would take,
    // which leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(HttpClientTest, RunsSeveralAtOnceAndCompletesOnlyOnTheMainThread) {
    // Odd numbers get the page and even ones a 404, so both kinds of answer are under way
    // together.
    for (int i = 0; i < 6; ++i) send(server.url(i % 2 ? "/ok" : "/nothing"), std::to_string(i));
    EXPECT_EQ(client.pendingCount(), 6);
    // Nothing completes until the main thread drains its queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The pause gives the transfers time to finish, so an empty list means that their callbacks
    // are waiting in the queue.
    EXPECT_TRUE(completed.responses.empty());
    ASSERT_TRUE(waitFor(6));
    EXPECT_EQ(client.pendingCount(), 0);
    for (const auto& thread : completed.threads) EXPECT_EQ(thread, std::this_thread::get_id());
    std::set<std::string> tags;
    for (const auto& response : completed.responses) tags.insert(response.tag);
    // Six different tags among the responses show that none was lost in favour of one delivered
    // twice.
    EXPECT_EQ(tags.size(), 6u);
}

// A refused scheme still gets its callback, through the same queue, so a caller waiting for an
// answer is not left hanging.
TEST_F(HttpClientTest, RefusesSchemesOtherThanHttp) {
    send("file:///etc/passwd", "t");
    ASSERT_TRUE(waitFor(1));
    EXPECT_FALSE(completed.responses[0].succeeded);
    EXPECT_TRUE(completed.responses[0].body.empty());
}

TEST(RecordingHttpTransport, RecordsRequestsAndAnswersFromItsTable) {
    MainThreadQueue queue;
    auto transport = std::make_unique<engine::RecordingHttpTransport>();
    // The plain pointer is taken before the transport is moved into the client, which owns it from
    // then on; it is good only while the client lives.
    auto* recording = transport.get();
    recording->respond("http://pictures/a", 200, "PNG");
    engine::HttpClient client(std::move(transport), queue.poster());
    std::vector<engine::HttpResponse> responses;
    for (const char* url : {"http://pictures/a", "http://pictures/b"}) {
        client.send({url, url, [&](engine::HttpClient*, const engine::HttpResponse& r) { responses.push_back(r); }});
    }
    // Even a transport with its answers at hand delivers through the queue, so nothing arrives
    // before the drain.
    EXPECT_TRUE(responses.empty());
    queue.drain();
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].body, "PNG");
    // An address without an entry in the table fails, yet its request is recorded like the other.
    EXPECT_FALSE(responses[1].succeeded);
    EXPECT_EQ(recording->requests().size(), 2u);
}

}  // namespace
