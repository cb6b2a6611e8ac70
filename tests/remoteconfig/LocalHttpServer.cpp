/*
 * Answers HTTP requests on a loopback port that the kernel picks, so tests need no fixed port
 * number. The constructor binds, listens and starts one thread, which accepts a client, reads the
 * request head, hands the path to the handler and writes the reply. The destructor raises the stop
 * flag and joins that thread before it closes the listener the thread polls. The flag and the
 * request counter are atomic because both threads use them.
 */
#include "remoteconfig/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>

namespace vc::test {
namespace {

constexpr auto kLifetime = std::chrono::seconds(60);
// Limits one poll wait, so an idle loop looks at _stop and its deadline about every 50 ms.
constexpr int kPollMs = 50;

// Returns a bound socket that is not yet listening and that the caller must close, or -1 with port
// left untouched.
int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname then reads the choice back.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string ReasonPhrase(int status) {
    static const std::map<int, std::string> kPhrases = {
        {200, "OK"}, {302, "Found"}, {404, "Not Found"}, {500, "Internal Server Error"}};
    auto it = kPhrases.find(status);
    return it != kPhrases.end() ? it->second : "Status";
}

void WriteAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // A send may take just part of the data. MSG_NOSIGNAL makes a vanished peer an error
        // return instead of a SIGPIPE that could end the test process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : _handler(std::move(handler)) {
    _listener = BindLoopback(_port);
    if (_listener >= 0 && ::listen(_listener, 8) == 0) {
        _thread = std::thread([this] { Run(); });
    }
}

LocalHttpServer::~LocalHttpServer() {
    _stop = true;
    if (_thread.joinable()) {
        _thread.join();
    }
    if (_listener >= 0) {
        ::close(_listener);
    }
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int LocalHttpServer::ClosedPort() {
    int port = 0;
    const int fd = BindLoopback(port);
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

void LocalHttpServer::Run() {
    const auto deadline = std::chrono::steady_clock::now() + kLifetime;
    while (!_stop && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) {
            continue;
        }
        const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            Serve(client);
        }
    }
    // Silent clients stay open until the loop ends, so they see no reply and no early close.
    for (int fd : _held) {
        ::close(fd);
    }
}

void LocalHttpServer::Serve(int client) {
    // Read the request head, bounded in size and time.
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !_stop &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, kPollMs) <= 0) {
            continue;
        }
        char buffer[2048];
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            break;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    ++_requests;
    // "GET /a HTTP/1.1" gives start 3 and end 6, hence "/a"; a head without two spaces falls back
    // to "/".
    const std::size_t start = request.find(' ');
    const std::size_t end = request.find(' ', start + 1);
    const std::string path = start == std::string::npos || end == std::string::npos
                                 ? "/"
                                 : request.substr(start + 1, end - start - 1);
    const HttpReply reply = _handler(path);
    if (reply.silent) {
        _held.push_back(client);
        return;
    }
    std::string response =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) + "\r\n" +
        "Content-Type: application/json\r\n" +
        "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" + "Connection: close\r\n";
    if (!reply.location.empty()) {
        response += "Location: " + reply.location + "\r\n";
    }
    response += "\r\n" + reply.body;
    WriteAll(client, response);
    ::close(client);
}

}  // namespace vc::test
