#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "host/Host.h"
#include "host/HostBridge.h"

/// A message written out field by field at the server's offsets, independently of the record's declaration.
class RawMessage {
public:
    explicit RawMessage(uint16_t length) : m_bytes(length) { put(0, length); }

    template <class Number>
    RawMessage& put(std::size_t offset, Number value) {
        std::memcpy(&m_bytes.at(offset + sizeof value - 1) - (sizeof value - 1), &value, sizeof value);
        return *this;
    }
    RawMessage& u8(std::size_t offset, uint8_t value) { return put(offset, value); }
    RawMessage& u16(std::size_t offset, uint16_t value) { return put(offset, value); }
    RawMessage& i32(std::size_t offset, int32_t value) { return put(offset, value); }
    RawMessage& i64(std::size_t offset, int64_t value) { return put(offset, value); }
    RawMessage& text(std::size_t offset, std::string_view value) {
        for (const char character : value) put(offset++, character);
        return *this;
    }

    template <WireMessage Record>
    operator Record() const {
        return decode<Record>(m_bytes);
    }

private:
    MessageBytes m_bytes;
};

/// The player model with the sample tables, empty settings, a stopped clock and a host that takes notes, but
/// with no screen and no server.
class ModelTest : public testing::Test, private Host {
protected:
    /// A Wednesday noon, so that it is a Wednesday in nearly every time zone.
    static constexpr int64_t kNow = 1'700'049'600;

    void SetUp() override {
        engine::Clock::simulate(kNow);
        engine::Files::setFolders("content", m_saveFolder.path());
        engine::Settings::load();
        ASSERT_TRUE(CStaticDB::Instance()->loadFolder("content"));
        Host::install(this);
        setPackageName("test.Host");
    }

    void TearDown() override {
        Host::install(nullptr);
        engine::Clock::followSystem();
    }

    static void passSeconds(int64_t seconds) { engine::Clock::advance(seconds * 1000); }

    /// The events since the last call, each as "name|argument|...", without trailing empty arguments.
    std::vector<std::string> takeHostEvents() { return std::exchange(m_hostEvents, {}); }

private:
    bool onAsynEventMsg(const HostEvent& event) override {
        std::string line = event.name;
        for (const std::string& argument : event.arguments) line += '|' + argument;
        m_hostEvents.push_back(line.substr(0, line.find_last_not_of('|') + 1));
        return true;
    }
    std::optional<std::string> onSynEventMsg(const HostEvent& event) override {
        onAsynEventMsg(event);
        return "answer to " + event.arguments[0];
    }
    void onEventMsg(const std::string&, const std::string&) override {}
    void initCrashReport(const std::string&, const std::string&) override {}
    void setCrashUserInfo(const std::string&) override {}
    void reportException(int, const std::string&, const std::string&) override {}
    void displayWebView(const PixelRect&) override {}
    void updateURL(const std::string&) override {}
    void removeWebView() override {}

    engine::TemporaryFolder m_saveFolder;
    std::vector<std::string> m_hostEvents;
};
