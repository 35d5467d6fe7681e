#include <gtest/gtest.h>

#include "data/managers/StoreManager.h"
#include "framework/CGameManager.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/platform/PlatformManager.h"
#include "tests/support/GameTest.h"

namespace {

using localserver::Site;

constexpr const char* kStoresPath = "/stores.xml";

// A server that keeps failing is asked again for as long as the game runs, but at a pace that the game's
// clock sets: over twenty seconds at 0, 1, 3, 7, 11, 15 and 19 s. Once it is back, the next repeat reaches
// it and no more follow.
class PacedRetryTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(waitScene(E_Scene_State::LoginMode));
    }

    std::size_t asked(const std::string& path) {
        return std::ranges::count(server().webRequests(), path, &localserver::WebRequest::path);
    }

    void expectPacedUntilBack(const std::string& path, const std::function<void(Site&)>& bringBack) {
        const std::size_t before = asked(path);
        wait(20);
        const std::size_t whileFailing = asked(path) - before;
        EXPECT_GE(whileFailing, 6U) << path;
        EXPECT_LE(whileFailing, 7U) << path;

        server().withSite(bringBack);
        wait(5);
        const std::size_t onceBack = asked(path);
        wait(10);
        EXPECT_EQ(asked(path), onceBack) << path;
        EXPECT_GT(onceBack, before + whileFailing) << path;
    }
};

TEST_F(PacedRetryTest, AMissingPatchList) {
    server().withSite([](Site& site) { site.files.erase(localserver::kPatchListPath); });
    ASSERT_TRUE(touchToLogIn());
    expectPacedUntilBack(localserver::kPatchListPath,
                         [](Site& site) { site.files[localserver::kPatchListPath] = "\n"; });
    EXPECT_TRUE(waitScene(E_Scene_State::MainMenu));
}

TEST_F(PacedRetryTest, AFailingAddressList) {
    server().withSite([](Site& site) { site.failingPaths = {localserver::kAddressListPath}; });
    CMidAddressManager::Instance()->Init();
    expectPacedUntilBack(localserver::kAddressListPath, [](Site& site) { site.failingPaths.clear(); });
    EXPECT_FALSE(CMidAddressManager::Instance()->getAddresses().empty());
}

// An answer without addresses, to a game that has none yet, is as good as a failure.
TEST_F(PacedRetryTest, AnAddressListWithoutAddressesAtTheLogin) {
    server().withSite([](Site& site) { site.files[localserver::kAddressListPath] = "<R><M/></R>"; });
    platform().Logout();  // starts the game afresh
    runFrames(3);
    ASSERT_TRUE(waitScene(E_Scene_State::LoginMode));
    ASSERT_TRUE(CMidAddressManager::Instance()->getAddresses().empty());
    ASSERT_TRUE(touchToLogIn());
    expectPacedUntilBack(localserver::kAddressListPath,
                         [](Site& site) { site.files.erase(localserver::kAddressListPath); });
    EXPECT_TRUE(waitScene(E_Scene_State::MainMenu));
}

TEST_F(PacedRetryTest, AMissingStoreConfiguration) {
    gameManager().setAddressInfo(AddressId::StoreConfig, server().urlOf(kStoresPath) + "#");
    StoreManager::Instance()->Init();
    expectPacedUntilBack(kStoresPath, [](Site& site) {
        site.files[kStoresPath] = R"(<Stores><Store Name="gems"><G ID="1"/></Store></Stores>)";
    });
    EXPECT_NE(StoreManager::Instance()->GetStoreInfo("gems"), nullptr);
}

}  // namespace
