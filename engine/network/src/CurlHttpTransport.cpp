/*
 * Runs HTTP transfers on a worker thread of its own, with one curl multi handle driving them
 * together. A caller's thread only queues a job under the mutex and wakes the worker, which gives
 * the job an easy handle, lets curl fill its response through the callbacks, and hands the
 * finished response to `done`. The queue and the stop flag are shared under the mutex; the table
 * of running jobs belongs to the worker alone.
 */
#include "engine/network/src/CurlHttpTransport.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <utility>

namespace engine {

namespace {

void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

struct CurlHttpTransport::Job {
    Transfer transfer;
    std::function<void(HttpResponse)> done;
    HttpResponse response;
    CURL* easy = nullptr;
    bool tooLarge = false;
    // The handle is still null for a job dropped from the queue before the worker took it up.
    ~Job() {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
};

namespace {

size_t appendBody(char* data, size_t size, size_t count, void* userData) {
    auto* job = static_cast<CurlHttpTransport::Job*>(userData);
    const size_t bytes = size * count;
    // The bound itself is allowed: with a bound of 100 and 90 bytes held, a chunk of 10 is kept
    // and one of 11 is refused whole.
    if (job->response.body.size() + bytes > job->transfer.maxBodyBytes) {
        // Curl reports the abort as a plain write error, so this flag keeps the real reason for
        // the error text.
        job->tooLarge = true;
        return 0;  // aborts the transfer
    }
    job->response.body.append(data, bytes);
    return bytes;
}

size_t appendHeader(char* data, size_t size, size_t count, void* userData) {
    static_cast<std::string*>(userData)->append(data, size * count);
    return size * count;
}

}  // namespace

CurlHttpTransport::CurlHttpTransport() {
    initCurl();
    _multi = curl_multi_init();
    // Started last, because run() reads the multi handle at once.
    _worker = std::thread([this] { run(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    // Cuts the worker's poll short so that the join need not wait out its time-out; the multi
    // handle must outlive the thread that uses it.
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
    _worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlHttpTransport::start(const Transfer& transfer, std::function<void(HttpResponse)> done) {
    auto job = std::make_unique<Job>();
    job->transfer = transfer;
    job->done = std::move(done);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

void CurlHttpTransport::run() {
    auto* multi = static_cast<CURLM*>(_multi);
    std::map<CURL*, std::unique_ptr<Job>> running;
    while (true) {
        std::deque<std::unique_ptr<Job>> fresh;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Jobs still queued here are destroyed with the deque, without a call to `done`.
            if (_stopping) break;
            fresh.swap(_incoming);
        }
        for (auto& job : fresh) {
            CURL* easy = curl_easy_init();
            job->easy = easy;
            job->response.url = job->transfer.url;
            job->response.tag = job->transfer.tag;
            curl_easy_setopt(easy, CURLOPT_URL, job->transfer.url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
            // Keeps curl from using signals for time-outs, which do not go with several threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job->transfer.connectTimeoutSeconds));
            // A read time-out: fail when less than one byte a second arrives for that long.
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job->transfer.readTimeoutSeconds));
            if (job->transfer.totalTimeoutSeconds > 0)
                curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(job->transfer.totalTimeoutSeconds));
            // A Content-Length past the bound fails before any of the body arrives.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job->transfer.maxBodyBytes));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
            // The raw pointer stays good when the job moves into the table: only the owning
            // pointer moves, not the job.
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job->response.headers);
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(job));
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            auto found = running.find(easy);
            if (found == running.end()) continue;
            std::unique_ptr<Job> job = std::move(found->second);
            running.erase(found);
            curl_multi_remove_handle(multi, easy);
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            const CURLcode result = message->data.result;
            job->response.statusCode = status;
            // A 404 succeeds, while a 200 whose body breaks off fails yet keeps its status code.
            job->response.succeeded = result == CURLE_OK && status > 0;
            if (job->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                job->response.error = "response body too large";
            } else if (result != CURLE_OK) {
                job->response.error = curl_easy_strerror(result);
            }
            // Runs on the worker without the lock, so it may call start(), but the other transfers
            // wait until it returns.
            job->done(std::move(job->response));
        }
        // Sleeps until a socket is ready, a wakeup comes or a second passes; a wakeup sent before
        // the poll begins still ends it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before the table's destruction cleans them up.
    for (auto& [easy, job] : running) curl_multi_remove_handle(multi, easy);
}

}  // namespace engine
