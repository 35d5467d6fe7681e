#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

/// Fetches one file on a thread of its own, going on from what an earlier run left of it. Only that thread
/// writes the counters, and the main thread polls them. Destroying the object abandons the transfer.
class PatchDownload {
public:
    enum class State { Running, Complete, Failed };

    PatchDownload(std::string address, std::string path);

    /// Complete only when the file is whole and closed.
    State state() const { return m_state; }
    /// The bytes of the file that are on disk.
    int64_t bytesPresent() const { return m_bytesPresent; }

    /// 0 for a file that does not exist.
    static int64_t getLocalFileLength(const std::string& path);

private:
    class Request;

    bool updateInfo();
    /// -1 when the server does not tell.
    int64_t getDownloadFileLenth();
    enum class Fetch { Whole, OnlyInFull, Failed };
    /// Writes the file from `offset` on, keeping what lies before it. OnlyInFull: the server sends no part.
    Fetch fetchFrom(int64_t offset);

    const std::string m_address;
    const std::string m_path;
    std::atomic<State> m_state = State::Running;
    std::atomic<int64_t> m_bytesPresent = 0;
    std::stop_token m_stop;
    std::jthread m_worker;  // last: it starts on a complete object, and is joined first
};
