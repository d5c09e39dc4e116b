/*
 * Serves canned HTTP answers to tests from its own threads. The constructor opens the listening
 * socket and starts an acceptor thread, which hands each connection to a worker; the worker reads
 * one request, looks up its path, sends the answer and closes. The loops check a shared stop flag
 * between short waits, which lets the destructor join the threads. The routes are not changed
 * after construction, so workers read them without a lock, while the flag and the request count
 * are atomic.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.0 server on 127.0.0.1 for tests: each path answers with a fixed raw
// response; a path mapped to "" holds the connection without answering until the server stops.
// Paths in `trickled` send their response a byte every 100 ms.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::map<std::string, std::string> routes, std::set<std::string> trickled = {})
        : _routes(std::move(routes)), _trickled(std::move(trickled)) {
        // The port must be known and the socket listening before the constructor returns, so that
        // a test can use url() at once; early connections wait in the backlog.
        _listener = listenOnLoopback(16, _port);
        // Started in the body, not in the initializer list: the thread uses _workers, which is
        // declared after _acceptor and would not be constructed yet.
        _acceptor = std::thread([this] { acceptLoop(); });
    }

    // A socket listening on 127.0.0.1 at a port the system picks, which `port` receives.
    static int listenOnLoopback(int backlog, int& port) {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The zeroed port asks bind for a free one; getsockname then reads back the number picked.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, backlog);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        return listener;
    }

    ~LoopbackHttpServer() {
        _stopping = true;
        // The acceptor is joined first because it adds to _workers; after that the list can be
        // walked without a lock. The listener closes last, as the acceptor polls it.
        _acceptor.join();
        for (auto& worker : _workers) worker.join();
        ::close(_listener);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int port() const { return _port; }
    int requestCount() const { return _requests.load(); }

    // A port on which nothing listens (bound and closed again).
    static int closedPort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return ntohs(address.sin_port);
    }

private:
    void acceptLoop() {
        while (!_stopping) {
            pollfd waiting{_listener, POLLIN, 0};
            // accept alone could block for good; the 50 ms limit brings the loop back to the stop
            // flag.
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            _workers.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && !_stopping) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<size_t>(got));
        }
        // Counted before the answer goes out, so a client holding its answer is already in the
        // count. A connection closed before its request was complete counts too.
        ++_requests;
        // For "GET /a HTTP/1.0" the spaces are at 3 and 6, so the path is the 2 characters from 4,
        // "/a". Without a space the path is empty.
        const auto start = request.find(' ');
        const auto end = request.find(' ', start + 1);
        const std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
        const auto route = _routes.find(path);
        std::string answer = route == _routes.end() ? "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n" : route->second;
        if (answer.empty()) {
            while (!_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            const bool trickle = _trickled.count(path) > 0;
            for (size_t sent = 0; sent < answer.size() && !_stopping;) {
                const size_t chunk = trickle ? 1 : answer.size() - sent;
                // MSG_NOSIGNAL turns a client that hung up into an error return; otherwise SIGPIPE
                // could end the whole test process.
                const ssize_t n = ::send(client, answer.data() + sent, chunk, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
                if (trickle) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        ::close(client);
    }

    std::map<std::string, std::string> _routes;
    std::set<std::string> _trickled;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::thread _acceptor;
    std::vector<std::thread> _workers;  // touched by the acceptor thread only until it is joined
};
