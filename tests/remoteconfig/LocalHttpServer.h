#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vc::test {

struct HttpReply {
    int status = 200;
    std::string body;
    std::string location;  // sent as a Location header when set
    bool silent = false;   // read the request, never answer
};

// A tiny HTTP server on 127.0.0.1 for tests. Serves one connection at a time from its own
// thread and stops by itself after a while, so a stuck test cannot leave it running.
class LocalHttpServer {
public:
    using Handler = std::function<HttpReply(const std::string& path)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;
    int Requests() const { return _requests; }

    // A port that was just bound and released: nothing listens there.
    static int ClosedPort();

private:
    void Run();
    void Serve(int client);

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::vector<int> _held;
    std::thread _thread;
};

}  // namespace vc::test
