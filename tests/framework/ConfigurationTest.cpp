/*
 * Checks how the game's XML settings, server answers, first-run defaults and address lists are
 * read, above all when the text is odd, cut short or too large. Most tests write a file into a
 * temporary folder, have one configuration object read everything again and look at the values
 * that come out. The XML reader is also tried directly, with a listener that may delete a file
 * that cannot be parsed. What cannot be read shows as zeros, null pointers or a document without a
 * root.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/CGameManager.h"
#include "framework/config/CGameXML.h"
#include "framework/config/Tinyxml_loader.h"
#include "framework/config/XmlDownload.h"
#include "framework/startup/FirstRun.h"

using engine::Files;
using engine::Settings;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class Configuration : public testing::Test {
protected:
    Configuration() {
        Files::setFolders(m_folder.path(), m_folder.path());
        Settings::load();
    }

    // Gives back the fixture's one configuration object, so a second call also changes what an
    // earlier reference shows. Only the named file is written; the others that the object looks
    // for stay absent.
    const CGameXML& read(const std::string& file, std::string_view text) {
        Files::replace(m_folder.path() + file, text);
        m_config.init();
        return m_config;
    }

private:
    engine::TemporaryFolder m_folder;
    CGameXML m_config;
};

// A patched file that does not parse is told of; when it goes, the next of its name is read.
TEST(XmlReader, AFileThatDoesNotParseGivesWayWhenItGoes) {
    const engine::TemporaryFolder packaged;
    const engine::TemporaryFolder patched;
    Files::setFolders(packaged.path(), patched.path());
    Files::putSearchPathFirst(patched.path());
    Files::replace(packaged.path() + "a.xml", "<packaged/>");
    Files::replace(patched.path() + "a.xml", "<patched><cut");
    std::vector<std::string> told;
    // The listener outlives this call, so it copies the flag but refers to the list, which lives
    // as long as the test.
    const auto tell = [&](bool removes) {
        Files::onUnreadable([&, removes](const std::string& path) {
            told.push_back(path);
            return removes && std::filesystem::remove(path);
        });
    };

    tell(false);
    Tinyxml_loader::LoadTiXmlCodument("a.xml");
    // The listener answered false and left the file in place, so the damaged patched file still
    // hides the packaged one.
    EXPECT_EQ(Files::resolve("a.xml"), patched.path() + "a.xml");
    tell(true);
    const auto fallen = Tinyxml_loader::LoadTiXmlCodument("a.xml");
    ASSERT_NE(xml::rootOf(fallen), nullptr);
    EXPECT_STREQ(xml::rootOf(fallen)->Value(), "packaged");
    // One report for each of the two loads: the first did not silence the second, and the packaged
    // file caused none.
    EXPECT_THAT(told, ElementsAre(patched.path() + "a.xml", patched.path() + "a.xml"));
}

TEST_F(Configuration, PricesGoByGroupAndTheLastValueWins) {
    const CGameXML& config = read("game.xml", R"(<r>
        <Credit_Consume><HeroCreateOnce>280</HeroCreateOnce><FinishTask>5</FinishTask></Credit_Consume>
        <FriendShip_Consume><HeroCreateOnce>100</HeroCreateOnce><Aid_Friend/></FriendShip_Consume>
        <Unknown><FinishTask>9</FinishTask></Unknown>
        <Gold_Consume><DevourHero>1,2,3</DevourHero></Gold_Consume>
        <Other><HeroFosterItem>7,8,9</HeroFosterItem><ClimbTowerPlayTimes>259</ClimbTowerPlayTimes></Other>
        <Credit_Consume><HeroCreateOnce>300</HeroCreateOnce></Credit_Consume></r>)");

    EXPECT_EQ(config.diamondPrices().heroCreateOnce, 300);
    // The second Credit_Consume does not name this price, so the 5 of the first stays, and the 9
    // in an unknown group goes nowhere.
    EXPECT_EQ(config.diamondPrices().finishTask, 5);
    EXPECT_EQ(config.friendshipPrices().heroCreateOnce, 100);
    EXPECT_EQ(config.friendshipPrices().aidFriend, 0);
    // A short list fills from the front and leaves zeros behind it, while a list that is too long
    // loses its end, as the 9 of the next check does.
    EXPECT_THAT(config.goldPrices().devourHero, ElementsAre(1, 2, 3, 0, 0));
    EXPECT_THAT(config.other().heroFosterItem, ElementsAre(7, 8));
    // 259 - 256 = 3.
    EXPECT_EQ(config.other().climbTowerPlayTimes, 3) << "cut to its 8 bits";
}

TEST_F(Configuration, AMonthCardReplacesAnEarlierOneOfItsType) {
    // The elements' names differ, so it is the Type attribute alone that makes the second card
    // replace the first.
    const CGameXML& config = read("monthcard.xml", R"(<r><a Type="1" Credit="10"/>
        <b Type="1" NameID="77" Credit="20" Days="30"/></r>)");

    const St_MonthCard* card = config.getMonthCardInfo(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name, TextId{77});
    EXPECT_EQ(card->credit, 20);
    EXPECT_EQ(card->days, 30);
    EXPECT_EQ(config.getMonthCardInfo(2), nullptr);
}

TEST_F(Configuration, AGiftDayKeepsFourItemsAndItsLastReplacement) {
    // Each gift is a kind, an amount and an id. The second lacks its id and gets 0, the third has
    // a number too many that is ignored, and the fifth gift is dropped. Of the two replacements
    // the last stays, with its amount of 15.
    const CGameXML& config = read("new_player_gift.xml", R"(<r><days>
        <d Gift="1,10,0;2,20;3,1,26,99;4,70000,5;6,6,6" Replacement="2,5,0;2,15,0"/><d/></days></r>)");

    const T_NewPlayerGiftInfo* first = config.getNewPlayerGiftInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->giftCount, 4);
    EXPECT_EQ(first->gifts[1].id, 0);
    EXPECT_EQ(first->gifts[2].id, 26);
    // 70000 is more than 16 bits hold, so the amount needs a wider field.
    EXPECT_EQ(first->gifts[3].amount, 70000);
    EXPECT_EQ(first->replacement.amount, 15);
    ASSERT_NE(config.getNewPlayerGiftInfo(1), nullptr);
    // A day without gifts still takes its place in the list; only an index past the last day gives
    // null.
    EXPECT_EQ(config.getNewPlayerGiftInfo(1)->giftCount, 0);
    EXPECT_EQ(config.getNewPlayerGiftInfo(2), nullptr);
}

TEST_F(Configuration, BrokenAndMissingFilesLeaveZeros) {
    for (const char* text : {"", "no markup", "<r><Credit_Consume><HeroCreateOnce", "\xff\xfe<\xf0"}) {
        const CGameXML& config = read("game.xml", text);
        EXPECT_EQ(config.diamondPrices().heroCreateOnce, 0);
        // No month card file was written here, so this is the case of the missing file.
        EXPECT_EQ(config.getMonthCardInfo(1), nullptr);
    }
}

// A price, then elements opened one inside the other up to that much markup in all.
std::string priceThenNesting(std::size_t markup) {
    // The price line has five tags, opening and closing ones together. A markup of 8 therefore
    // adds three "<a>", none of which is ever closed.
    constexpr std::size_t kPriceMarkup = 5;
    std::string text = "<r><Credit_Consume><HeroCreateOnce>280</HeroCreateOnce></Credit_Consume>";
    for (std::size_t opened = kPriceMarkup; opened < markup; ++opened) text += "<a>";
    return text;
}

TEST_F(Configuration, AFileWithMoreMarkupThanIsReadIsRefusedWhole) {
    for (const std::size_t markup : {std::size_t{333'000}, xml::kMostMarkup + 1}) {
        // The price stands before all the nesting, so a 0 means that nothing of the file was used,
        // not merely that reading stopped at the limit.
        EXPECT_EQ(read("game.xml", priceThenNesting(markup)).diamondPrices().heroCreateOnce, 0) << markup;
    }
    // Exactly at the limit the file is read, and its unclosed elements do not cost it the price.
    EXPECT_EQ(read("game.xml", priceThenNesting(xml::kMostMarkup)).diamondPrices().heroCreateOnce, 280);
}

TEST(XmlAnswer, TheDeepestReadableAnswerIsParsed) {
    // The length that remains of 20,000 spaces tells how much of an answer is read; the loop then
    // fills at least that much with nested elements.
    std::string deepest;
    while (deepest.size() < xml::readablePart(std::string(20'000, ' ')).size()) deepest += "<a>";
    const auto document = xml::parseAnswer(deepest + "<a></a>");
    ASSERT_NE(xml::rootOf(document), nullptr);
    EXPECT_EQ(xml::rootOf(document)->ValueStr(), "a");

    std::vector<std::string> log;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(xml::rootOf(xml::parseAnswer(std::string(20'000, '<'))), nullptr);
    // The sink refers to the local list and must be taken away before the list goes.
    engine::setLogSink({});
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("more markup than is read")));
}

TEST_F(Configuration, TheDefaultsAreStoredOnTheFirstRunOnly) {
    first_run::storeDefaults();
    EXPECT_TRUE(Settings::getBool("bConfig"));
    EXPECT_EQ(Settings::getInt("Width"), 640);
    EXPECT_EQ(Settings::getInt("Height"), 960);
    // The fallback is true, so false can only come from a stored value.
    EXPECT_FALSE(Settings::getBool("DisplayTest", true));
    EXPECT_EQ(Settings::getInt("Opearate"), 1);
    EXPECT_EQ(Settings::getInt("MapID"), 10000);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Settings::getInt("Hero_ID_" + std::to_string(slot)), slot + 1);
        EXPECT_EQ(Settings::getInt("Hero_Lvl_" + std::to_string(slot)), 1);
    }

    Settings::setInt("MapID", 101);
    // The second call finds the defaults already stored, so the changed 101 stays and does not go
    // back to 10000.
    first_run::storeDefaults();
    EXPECT_EQ(Settings::getInt("MapID"), 101);
}

TEST(AddressTable, AnAlternativeCountsOnlyWithItsSeparator) {
    const auto piecesOf = [](std::string_view text) {
        CGameManager::UrlPieces pieces;
        CGameManager::getShearURL(text, '#', pieces);
        return pieces;
    };
    // Pieces are numbered from 1 and an empty one keeps its number. In "a#b#c" the c has no
    // separator after it and is left out.
    EXPECT_THAT(piecesOf("a##c#"), ElementsAre(Pair(1, "a"), Pair(2, ""), Pair(3, "c")));
    EXPECT_THAT(piecesOf("a#b#c"), ElementsAre(Pair(1, "a"), Pair(2, "b")));
    EXPECT_THAT(piecesOf(""), IsEmpty());

    std::string address = "stale";
    CGameManager::setShearURL(address, 3, piecesOf("a#b#c"));
    // Asking for piece 3 of two empties the address instead of leaving its old text.
    EXPECT_EQ(address, "");
}

}  // namespace
