/*
 * Fetches a JSON settings document over HTTP(S) or from a local file, away from the main thread,
 * and serves its values by key. FetchAsync gives a request to the worker, which loads the text,
 * parses it with ParseDocument and sends an Outcome through the main-thread queue to OnFetched.
 * Fetched values stay aside until ActivateAsync copies them into the map that GetValue reads, so
 * new values show only after a fetch and then an activation. Posted closures hold a weak pointer
 * to _alive, which keeps them from touching a destroyed service.
 */
#include "platform/http/HttpRemoteConfigService.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "engine/events/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/services/JsonNesting.h"

namespace vc::platform {
namespace {

using Json = nlohmann::json;

// curl_global_init is not thread-safe in every libcurl build, so the once flag runs it a single
// time per process, whether the service constructor or Worker gets here first.
void EnsureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One part of a parsed URL, or empty.
std::string UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK || value == nullptr) {
        return {};
    }
    std::string result(value);
    curl_free(value);
    return result;
}

struct ParsedUrl {
    std::string scheme;    // lower case; empty when the URL does not parse
    std::string display;   // without credentials, query or fragment, safe to log
    std::string filePath;  // file:// only, percent-decoded
};

ParsedUrl ParseUrl(const std::string& text) {
    ParsedUrl parsed;
    CURLU* url = curl_url();
    if (url == nullptr) {
        return parsed;
    }
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        parsed.scheme = UrlPart(url, CURLUPART_SCHEME);
        const std::string host = UrlPart(url, CURLUPART_HOST);
        const std::string port = UrlPart(url, CURLUPART_PORT);
        const std::string path = UrlPart(url, CURLUPART_PATH);
        // The colon appears only with an explicit port: host h, port 8443 and path /cfg end in
        // h:8443/cfg, and without the port in h/cfg.
        parsed.display = parsed.scheme + "://" + host + (port.empty() ? "" : ":" + port) + path;
        if (parsed.scheme == "file") {
            // A path that cannot be decoded stays empty, and the service constructor then treats
            // the URL as unsupported.
            parsed.filePath = UrlPart(url, CURLUPART_PATH, CURLU_URLDECODE);
        }
    }
    curl_url_cleanup(url);
    return parsed;
}

struct Body {
    std::string data;
    std::size_t cap = 0;
    bool tooLarge = false;
};

// curl calls this for each chunk as it arrives. With a cap of 10 and 8 bytes held, a chunk of 2 is
// kept and a chunk of 3 is refused whole. Returning 0 for it makes curl report a write error, so
// tooLarge records the real reason for Download.
std::size_t WriteBody(char* ptr, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t length = size * count;
    if (body->data.size() + length > body->cap) {
        body->tooLarge = true;
        return 0;  // aborts the transfer
    }
    body->data.append(ptr, length);
    return length;
}

std::optional<engine::RemoteConfigEntry> EntryFromJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::boolean:
            return value.get<bool>();
        case Json::value_t::number_integer:
            return value.get<std::int64_t>();
        // The parser stores non-negative integers as unsigned, so an ordinary 5 comes through here
        // and becomes a signed 5. From 9223372036854775808 up the value no longer fits and turns
        // into a double, which may lose its lowest digits.
        case Json::value_t::number_unsigned: {
            const auto u = value.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return static_cast<std::int64_t>(u);
            }
            return static_cast<double>(u);
        }
        case Json::value_t::number_float:
            return value.get<double>();
        case Json::value_t::object:
        case Json::value_t::array:
            // Structured values are read back as JSON text, like values sent as strings.
            return value.dump();
        default:
            // A null ends up here; ParseDocument then leaves the key out, as if the document did
            // not have it.
            return std::nullopt;
    }
}

}  // namespace

struct HttpRemoteConfigService::Outcome {
    bool ok = false;
    std::string message;
    ValueMap values;
};

// Runs one request at a time. A request in flight is abandoned when the worker stops; its
// completion is then never delivered.
class HttpRemoteConfigService::Worker {
public:
    using Done = std::function<void(Outcome)>;

    Worker(HttpRemoteConfigSettings settings, ParsedUrl url)
        : _settings(std::move(settings)), _url(std::move(url)) {
        EnsureCurlGlobalInit();
        _multi = curl_multi_init();
        _thread = std::thread([this] { Run(); });
    }

    // The flag is set under the mutex so that Run cannot miss it between testing its condition and
    // going to sleep. The thread may be waiting on _wake or inside curl_multi_poll, hence the two
    // wake-ups. The join comes before curl_multi_cleanup because Download may still be using the
    // handle.
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_multi != nullptr) {
            curl_multi_wakeup(_multi);
        }
        _thread.join();
        if (_multi != nullptr) {
            curl_multi_cleanup(_multi);
        }
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Holds one pending job: a second call before Run takes the first would replace it. FetchAsync
    // prevents that by refusing a new fetch while _fetchInFlight is set.
    void Submit(Done done) {
        {
            std::lock_guard lock(_mutex);
            _job = std::move(done);
            _busy = true;
        }
        _wake.notify_all();
    }

    // Until the submitted request has delivered its outcome, or `limit` has passed.
    void WaitIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(_mutex);
        _idle.wait_for(lock, limit, [this] { return !_busy || _stopping; });
    }

private:
    void Run() {
        for (;;) {
            Done job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || _job; });
                if (_stopping) {
                    return;
                }
                // Leaves _job empty so that the next wait does not see the same request again; a
                // plain move would not promise that. The mutex is released before the transfer, so
                // the destructor can still set _stopping meanwhile.
                job = std::exchange(_job, nullptr);
            }
            std::optional<Outcome> outcome = _url.scheme == "file" ? ReadFile() : Download();
            if (!outcome || _stopping) {
                return;
            }
            job(std::move(*outcome));
            {
                std::lock_guard lock(_mutex);
                _busy = false;
            }
            _idle.notify_all();
        }
    }

    Outcome FromText(const std::string& text) {
        Outcome outcome;
        std::string error;
        outcome.ok = ParseDocument(text, outcome.values, error);
        if (!outcome.ok) {
            outcome.message = error + " (" + _url.display + ")";
        }
        return outcome;
    }

    Outcome Failure(std::string message) {
        Outcome outcome;
        outcome.message = std::move(message);
        return outcome;
    }

    std::optional<Outcome> ReadFile() {
        std::ifstream in(_url.filePath, std::ios::binary);
        if (!in) {
            return Failure("could not open " + _url.filePath);
        }
        // One byte beyond the limit is enough to tell an oversized file: with a limit of 1048576,
        // reading 1048577 bytes means too large. A shorter file sets eof and fail but not bad, and
        // gcount gives its true length.
        std::string text(_settings.maxResponseBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in.bad()) {
            return Failure("could not read " + _url.filePath);
        }
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (text.size() > _settings.maxResponseBytes) {
            return Failure(_url.filePath + " is larger than " +
                           std::to_string(_settings.maxResponseBytes) + " bytes");
        }
        return FromText(text);
    }

    // nullopt: abandoned because the service is going away.
    std::optional<Outcome> Download() {
        if (_multi == nullptr) {
            return Failure("could not start an HTTP request");
        }
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            return Failure("could not start an HTTP request");
        }
        Body body;
        body.cap = _settings.maxResponseBytes;
        // curl may write here while the handle lives. The zero start lets a failure without a
        // detailed text fall back to curl_easy_strerror.
        char errorText[CURL_ERROR_SIZE] = {};
        // An https source never falls back to plain http through a redirect.
        const char* protocols = _url.scheme == "https" ? "https" : "http,https";

        curl_easy_setopt(easy, CURLOPT_URL, _settings.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, _settings.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _settings.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _settings.totalTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(_settings.maxResponseBytes));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Viewcount/" VC_VERSION);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

        curl_multi_add_handle(_multi, easy);
        CURLcode code = CURLE_OK;
        bool abandoned = false;
        // Drives the transfer in steps instead of with curl_easy_perform, so that a stop request
        // can interrupt the wait. Once nothing is running, the result of this handle is read from
        // the message queue.
        for (;;) {
            int running = 0;
            if (curl_multi_perform(_multi, &running) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            if (running == 0) {
                int queued = 0;
                while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
                    if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                        code = message->data.result;
                    }
                }
                break;
            }
            // Wakes early when the service is destroyed (curl_multi_wakeup).
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
            if (_stopping) {
                abandoned = true;
                break;
            }
        }
        // The status belongs to the handle, so it is read before cleanup.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(_multi, easy);
        curl_easy_cleanup(easy);
        if (abandoned) {
            return std::nullopt;
        }

        // Tested before the general error, since a transfer cut off by WriteBody would otherwise
        // be reported as a plain write failure.
        if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            return Failure("response from " + _url.display + " is larger than " +
                           std::to_string(_settings.maxResponseBytes) + " bytes");
        }
        if (code != CURLE_OK) {
            const std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
            if (code == CURLE_OPERATION_TIMEDOUT) {
                return Failure("timed out fetching " + _url.display + ": " + detail);
            }
            return Failure("could not fetch " + _url.display + ": " + detail);
        }
        // A 404 page also arrives with CURLE_OK, so the status needs its own test. After redirects
        // it is that of the last reply. A 204 passes, but its empty body then fails to parse.
        if (status < 200 || status > 299) {
            return Failure("HTTP " + std::to_string(status) + " from " + _url.display);
        }
        return FromText(body.data);
    }

    const HttpRemoteConfigSettings _settings;
    const ParsedUrl _url;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    // _job and _busy are guarded by _mutex.
    Done _job;
    bool _busy = false;
    // Atomic because Run and Download also read it without the mutex.
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

HttpRemoteConfigService::HttpRemoteConfigService(engine::MainThreadQueue& mainThread,
                                                 HttpRemoteConfigSettings settings)
    : _mainThread(mainThread), _settings(std::move(settings)) {
    // curl reads 0 as "no timeout" and -1 as "endless redirects"; neither may happen here.
    const HttpRemoteConfigSettings defaults;
    if (_settings.connectTimeoutMs <= 0) {
        _settings.connectTimeoutMs = defaults.connectTimeoutMs;
    }
    if (_settings.totalTimeoutMs <= 0) {
        _settings.totalTimeoutMs = defaults.totalTimeoutMs;
    }
    // -1 becomes 0 and 50 becomes 10. With 0 the first redirect fails the fetch.
    _settings.maxRedirects = std::clamp(_settings.maxRedirects, 0L, 10L);
    if (_settings.url.empty()) {
        return;
    }
    EnsureCurlGlobalInit();
    const ParsedUrl url = ParseUrl(_settings.url);
    if (url.scheme == "http" || url.scheme == "https") {
        _scheme = Scheme::Http;
    } else if (url.scheme == "file" && !url.filePath.empty()) {
        _scheme = Scheme::File;
    } else {
        engine::Log::Warning("Remote config: unsupported URL (use http://, https:// or file://)");
    }
}

// Expiring _alive first turns completions already in the queue into no-ops. Resetting the worker
// then blocks until its thread has ended.
HttpRemoteConfigService::~HttpRemoteConfigService() {
    _alive.reset();
    _worker.reset();
}

// Work is dropped, not run, when the service is gone by the time the queue reaches it. The check
// holds only if the service is destroyed on the thread that runs the queue.
void HttpRemoteConfigService::Deliver(std::function<void()> work) {
    _mainThread.Post([alive = std::weak_ptr<int>(_alive), work = std::move(work)] {
        if (alive.lock()) {
            work();
        }
    });
}

// Nothing is tested: the answer is true even when IsReachable is false.
void HttpRemoteConfigService::CheckDependencies(AvailabilityCallback callback) {
    Deliver([callback = std::move(callback)] {
        if (callback) {
            callback(true);
        }
    });
}

void HttpRemoteConfigService::FetchAsync(std::int64_t cacheExpirySeconds, ResultCallback callback) {
    auto finish = [this, callback](engine::RemoteConfigStatus status, std::string message) {
        Deliver([callback, status, message = std::move(message)] {
            if (callback) {
                callback({status, message});
            }
        });
    };
    if (!IsReachable()) {
        finish(engine::RemoteConfigStatus::Failed, "no usable remote config URL");
        return;
    }
    if (_fetchInFlight) {
        finish(engine::RemoteConfigStatus::Failed, "a remote config fetch is already running");
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // With an expiry of 3600, a success 600 seconds ago reports Completed without a request; zero
    // or less asks the server again. Only a successful fetch sets _lastFetch, so a failed one can
    // be retried at once.
    if (cacheExpirySeconds > 0 && _lastFetch &&
        now - *_lastFetch < std::chrono::seconds(cacheExpirySeconds)) {
        finish(engine::RemoteConfigStatus::Completed, {});
        return;
    }
    _fetchInFlight = true;
    if (!_worker) {
        _worker = std::make_unique<Worker>(_settings, ParseUrl(_settings.url));
    }
    // Runs on the worker thread, so it touches nothing of the service but the queue.
    _worker->Submit([this, queue = &_mainThread, alive = std::weak_ptr<int>(_alive),
                     callback](Outcome outcome) {
        // mutable lets the closure move the values out instead of copying the map. `this` is used
        // only after the _alive check.
        queue->Post([this, alive, callback, outcome = std::move(outcome)]() mutable {
            if (alive.lock()) {
                OnFetched(std::move(outcome), callback);
            }
        });
    });
}

// The in-flight flag is cleared before the callback, so the callback may start another fetch. A
// failure leaves earlier fetched values, their pending flag and the cache time as they were.
void HttpRemoteConfigService::OnFetched(Outcome outcome, const ResultCallback& callback) {
    _fetchInFlight = false;
    if (outcome.ok) {
        _fetched = std::move(outcome.values);
        _fetchedPending = true;
        _lastFetch = std::chrono::steady_clock::now();
    }
    if (callback) {
        callback({outcome.ok ? engine::RemoteConfigStatus::Completed
                             : engine::RemoteConfigStatus::Failed,
                  outcome.message});
    }
}

void HttpRemoteConfigService::ActivateAsync(ResultCallback callback) {
    Deliver([this, callback = std::move(callback)] {
        // Tested when the queue runs this, not when ActivateAsync is called. With nothing pending
        // the active values stay and the result is still Completed.
        if (_fetchedPending) {
            _active = _fetched;
            _fetchedPending = false;
        }
        if (callback) {
            callback({engine::RemoteConfigStatus::Completed, {}});
        }
    });
}

// Blocks the caller for at most 5000 + 10000 + 1000 = 16000 ms with the default settings. It waits
// for the worker only: the new values and the callback still need the queue to run OnFetched.
void HttpRemoteConfigService::AwaitFetch() {
    if (!_fetchInFlight || !_worker) {
        return;
    }
    // curl keeps to the total timeout; the margin only covers a file read or a slow start.
    const std::chrono::milliseconds limit(_settings.connectTimeoutMs + _settings.totalTimeoutMs +
                                          1000);
    _worker->WaitIdle(limit);
}

std::optional<engine::RemoteConfigEntry> HttpRemoteConfigService::GetValue(
    std::string_view key) const {
    // The map's transparent comparison allows this lookup without building a std::string.
    if (auto it = _active.find(key); it != _active.end()) {
        return it->second;
    }
    return std::nullopt;
}

bool HttpRemoteConfigService::ParseDocument(std::string_view text, ValueMap& values,
                                            std::string& error) {
    if (!engine::JsonNestingWithin(text, kMaxDepth)) {
        error = "malformed remote config document: nested deeper than " +
                std::to_string(kMaxDepth) + " levels";
        return false;
    }
    try {
        const Json document = Json::parse(text);
        if (!document.is_object()) {
            error = "malformed remote config document: expected a JSON object";
            return false;
        }
        // Filled aside and moved over at the end, so a failure leaves the caller's values
        // untouched.
        ValueMap parsed;
        for (const auto& [key, value] : document.items()) {
            if (auto entry = EntryFromJson(value)) {
                parsed[key] = std::move(*entry);
            }
        }
        values = std::move(parsed);
        return true;
    } catch (const Json::exception& e) {
        // Empty text also ends up here, because the parser throws on it.
        error = std::string("malformed remote config document: ") + e.what();
        return false;
    }
}

}  // namespace vc::platform
