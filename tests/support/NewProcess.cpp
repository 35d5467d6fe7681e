#include "tests/support/NewProcess.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TemporaryFolder.h"

namespace {

// The writable folder of the current test.
std::unique_ptr<engine::TemporaryFolder> g_writable;

class NewProcessForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { startAsNewProcess(); }
};

const bool g_listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new NewProcessForEachTest);
    return true;
}();

}  // namespace

void startAsNewProcess() {
    // A sink left behind may hold on to a test that is gone, and what is forgotten below logs.
    engine::setLogSink({});
    // Every singleton, value and seam registers how it is forgotten or put back, so none is named here.
    engine::lifetimes::endAll();

    g_writable.reset();
    g_writable = std::make_unique<engine::TemporaryFolder>();
    engine::Files::setFolders("content", g_writable->path());
}
