/*
 * Feeds XML texts straight to the readers of the game information and of the middle server list,
 * without a download. Both are checked for what they take from incomplete or odd input. The
 * address list lives in a singleton, so its answers build on one another and their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/HttpClient.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/login/GameInfo.h"
#include "framework/platform/PlatformManager.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

namespace {

const std::string kGameInfo = R"(<?xml version="1.0"?><Root><Other/>
    <Game Name="One"><isMaintain>2</isMaintain><notice>old</notice><use_test_patch>1</use_test_patch><patch_url/>
        <update_url_cannel>
            <a cannel="uc_platform" url="u1" version="1.0.0" version_prompt="0.9.0"/>
            <b cannel="mine" url="u2" version="2.0.0" version_prompt="1.9.0"/>
        </update_url_cannel>
        <LoginServer><S><IP>10.0.0.1</IP><PORT>1</PORT></S></LoginServer></Game>
    <Next Name="二"><notice>new</notice><LoginServer><S><PORT>2</PORT></S></LoginServer></Next></Root>)";

TEST(GameInfoXml, LaterElementsOverwriteValuesAndAddToLists) {
    St_GameInfo info;
    ASSERT_TRUE(info.read(kGameInfo, "mine"));
    EXPECT_EQ(info.serverName, "二");
    EXPECT_EQ(info.notice, "new");
    // An isMaintain of 2 does not count as maintenance.
    EXPECT_FALSE(info.maintenance);
    // The second element has no use_test_patch, so the first one's value stays.
    EXPECT_TRUE(info.forcedPatch);
    EXPECT_EQ(info.updateUrls.at("uc_platform"), "u1");
    EXPECT_THAT(info.loginServers, ElementsAre(FieldsAre("10.0.0.1", "1"), FieldsAre("", "2")));
    EXPECT_THAT(PlatformManager::GetPatchPath(), EndsWith("/patch_list.txt.pre"));
}

TEST(GameInfoXml, TheChannelPicksTheVersions) {
    // An empty channel takes the uc_platform entry; one that is not listed leaves the version
    // empty.
    for (const auto& [channel, required] : {std::pair{"mine", "2.0.0"}, {"", "1.0.0"}, {"unlisted", ""}}) {
        St_GameInfo info;
        info.read(kGameInfo, channel);
        EXPECT_EQ(info.requiredVersion, required) << channel;
    }
}

TEST(GameInfoXml, SurvivesBeingCutOrGarbledAnywhere) {
    // The XML behind the blanks is whole, yet the read fails.
    EXPECT_FALSE(St_GameInfo().read(std::string(10240, ' ') + kGameInfo, ""));
    for (std::size_t at = 0; at < kGameInfo.size(); ++at) {
        for (const char stray : {'\xef', '\xf0', '<', '&', '\0'}) {
            // Results are ignored here: the loop passes if each read returns. A stray \xf0 at the
            // end announces a longer UTF-8 character than the text still holds.
            St_GameInfo().read(kGameInfo.substr(0, at) + stray, "");
            St_GameInfo().read(std::string(kGameInfo).replace(at, 1, 1, stray), "");
        }
    }
}

TEST(AddressListXml, AnAnswerWithoutAListKeepsTheOldOne) {
    CMidAddressManager& manager = *CMidAddressManager::Instance();
    manager._complete_Init({.succeeded = true, .body = "garbage"});
    // An answer without a list still ends the waiting, with an empty address.
    EXPECT_TRUE(manager.isListReady());
    EXPECT_EQ(manager.GetMidAddressInfo().IP, "");

    // The first child of M is passed over; the later ones count whatever their names, and a
    // missing Port stays empty.
    manager._complete_Init(
        {.succeeded = true,
         .body = R"(<R><M><Skipped IP="x"/><List IP="a" Port="1"/><Any IP="b"/></M></R>)"});
    manager._complete_Init({.succeeded = true, .body = "<R><M/></R>"});
    EXPECT_THAT(manager.getAddresses(), ElementsAre(FieldsAre("a", "1"), FieldsAre("b", "")));
}

}  // namespace
