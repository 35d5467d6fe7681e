/*
 * Brings the file on disk up to the server's length. The worker thread asks for that length
 * without the body, compares it with what is on disk and requests the bytes that follow, or the
 * whole file when the server cannot send a part. Each request reports progress into m_bytesPresent
 * and ends early once a stop is requested. m_state is written last, after the file is closed, so a
 * poller that sees Complete can open it.
 */
#include "framework/patch/PatchDownload.h"

#include <curl/curl.h>

#include <filesystem>

#include "engine/services/Log.h"

namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kLongestStallSeconds = 30;
constexpr long kMostRedirects = 5;

}  // namespace

// A libcurl handle for the download's address. An error status fails it before any body is written.
class PatchDownload::Request {
public:
    // libcurl makes no progress calls unless told to, and without them neither the byte count nor
    // a stop would get through. Signals are off because the transfer runs on a worker thread.
    explicit Request(PatchDownload& download) : m_download(download) {
        set(CURLOPT_URL, download.m_address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kLongestStallSeconds);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Request::onProgress);
        set(CURLOPT_XFERINFODATA, this);
    }

    // libcurl takes the value as a variadic argument, so its type must be exactly the option's:
    // hence 1L rather than 1, and curl_off_t for the offset.
    void set(CURLoption option, auto value) { curl_easy_setopt(m_handle.get(), option, value); }
    CURLcode perform() { return m_handle ? curl_easy_perform(m_handle.get()) : CURLE_FAILED_INIT; }

    int64_t contentLength() const {
        curl_off_t length = -1;
        curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length;
    }

    void resumeFrom(int64_t offset) {
        m_offset = offset;
        set(CURLOPT_RESUME_FROM_LARGE, curl_off_t{offset});
    }

private:
    // The offset is added because libcurl counts just this transfer: going on from 1000 with 500
    // received gives 1500. A non-zero return makes libcurl abort, which is how a stop ends
    // perform().
    static int onProgress(void* self, curl_off_t /*total*/, curl_off_t received, curl_off_t, curl_off_t) {
        const auto& request = *static_cast<Request*>(self);
        if (received > 0) request.m_download.m_bytesPresent = request.m_offset + received;
        return request.m_download.m_stop.stop_requested();
    }

    std::unique_ptr<CURL, void (*)(CURL*)> m_handle{curl_easy_init(), curl_easy_cleanup};
    PatchDownload& m_download;
    int64_t m_offset = 0;
};

PatchDownload::PatchDownload(std::string address, std::string path)
    : m_address(std::move(address)), m_path(std::move(path)), m_worker([this](std::stop_token stop) {
          m_stop = std::move(stop);
          m_state = updateInfo() ? State::Complete : State::Failed;
      }) {}

bool PatchDownload::updateInfo() {
    const int64_t fullLength = getDownloadFileLenth();
    const int64_t localLength = getLocalFileLength(m_path);
    logInfo("=========================localFileLenth:%ld", localLength);

    // What is longer than the server's file is no part of it.
    const int64_t kept = fullLength < 0 || localLength <= fullLength ? localLength : 0;
    // With 1000 of 5000 bytes on disk the fetch starts at 1000; with 5000 there is nothing to
    // fetch. An unknown length, -1, never equals kept, so that case goes on to fetch.
    if (kept == fullLength) {
        m_bytesPresent = kept;
        return true;
    }
    const Fetch fetch = fetchFrom(kept);
    // A server that cannot send only the rest sends all of it, or the part on disk would stay for ever.
    return (fetch == Fetch::OnlyInFull ? fetchFrom(0) : fetch) == Fetch::Whole;
}

int64_t PatchDownload::getDownloadFileLenth() {
    Request request(*this);
    request.set(CURLOPT_NOBODY, 1L);
    if (request.perform() != CURLE_OK) return -1;
    logInfo("filesize : %0.0f bytes\n", static_cast<double>(request.contentLength()));
    return request.contentLength();
}

int64_t PatchDownload::getLocalFileLength(const std::string& path) {
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(length);
}

PatchDownload::Fetch PatchDownload::fetchFrom(int64_t offset) {
    std::FILE* file = std::fopen(m_path.c_str(), offset > 0 ? "ab" : "wb");
    if (!file) return Fetch::Failed;
    m_bytesPresent = offset;

    logInfo("downURL:%s", m_address.c_str());
    Request request(*this);
    request.set(CURLOPT_WRITEDATA, file);
    request.resumeFrom(offset);
    const CURLcode result = request.perform();
    // Closing writes out what is still buffered, so its failure fails the download even when the
    // transfer went well.
    if (std::fclose(file) != 0) return Fetch::Failed;
    if (result == CURLE_RANGE_ERROR && offset > 0) return Fetch::OnlyInFull;
    return result == CURLE_OK ? Fetch::Whole : Fetch::Failed;
}
