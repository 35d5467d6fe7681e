/*
 * Opens dialogs, popups and tutorial overlays on the home scene and judges them by what the screen
 * then shows. A case opens something through popups() or a helper such as showRewards, lets time
 * pass where the dialog must settle, and then looks up texts and pictures by name or asks
 * isSecShow which kind is open. Positions come from areaOf, so a layout is checked by distances
 * between visible things rather than by the dialog's own fields. Taps go through the same screen,
 * and what reaches the game's host or server is read back from the fakes.
 */
#include <gmock/gmock.h>

#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "desktop/DesktopHost.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/dialogs/CGameNotice.h"
#include "ui/dialogs/CGameShare.h"
#include "ui/guide/CGuide.h"
#include "ui/guide/CPlot.h"
#include "ui/guide/GuideIds.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using desktop::Sight;

constexpr uint16_t kHero = 71;
constexpr uint16_t kItem = 2;

class DialogsTest : public HomeTest {
protected:
    // A missing sight fails the test but does not end it: the caller gets an empty Rect and can go
    // on computing, so one run may report several misplaced things.
    static Rect areaOf(Sight::Kind kind, std::string_view name) {
        const auto sight = desktop::findSight(kind, name);
        EXPECT_TRUE(sight) << name;
        return sight ? sight->area : Rect{};
    }
    static Vec2 placeOf(TextId text) { return areaOf(Sight::Kind::Text, textOf(text)).center(); }
};

TEST_F(DialogsTest, HostNamesItsLowestOpenKindAndClosesAllButTheConnectionDialog) {
    // Neither call may open anything: a player who has a name is not asked for one, and the kind
    // None has no content.
    EXPECT_EQ(popups().find(PopupKind::NameEntry), nullptr) << "the veteran has a name";
    popups().checkPlayerName();
    popups().createContent(PopupKind::None);
    EXPECT_EQ(popups().isSecShow(), PopupKind::None);

    // Two dialogs are open at once. The answer is the lower kind, the reward list, and not the one
    // that was opened first.
    showMessage("message");
    showRewards(RewardSource::General, texts::kRewardsTitle, std::array{T_Reward{RewardType::Gold, 1}});
    EXPECT_EQ(popups().isSecShow(), PopupKind::RewardList);

    // A wait and a pending return to battle are set up beforehand, so that the checks below can
    // tell that both were cleared and were not merely at their defaults. closeAllTip comes after
    // the failure dialog opens, because the dialog's survival of that call is what is tested.
    beginWait();
    gameManager().session().resumeMode = ResumeMode::Battle;
    popups().openConnectFail(ConnectFailReason::LoginError1);
    popups().closeAllTip();
    EXPECT_EQ(popups().isSecShow(), PopupKind::ConnectionFailure);
    EXPECT_TRUE(seesText(textOf(TextId{40923})));
    EXPECT_FALSE(overlay().isWaitShown());
    EXPECT_EQ(gameManager().session().resumeMode, ResumeMode::HomePage);
}

TEST_F(DialogsTest, SixRewardsTakeTwoRowsAndThreeTheSmallFrameAgain) {
    const std::vector<T_Reward> rewards{
        {RewardType::Gold, 5000},     {RewardType::Diamonds, 100}, {RewardType::Hero, 1, kHero},
        {RewardType::Item, 3, kItem}, {RewardType::Stamina, 10},   {RewardType::GodJade, 7},
    };
    showRewards(RewardSource::General, texts::kReceivedTitle, rewards);
    wait(0.5f);
    const CStaticDB& tables = *CStaticDB::Instance();
    const std::array names{
        texts::kGold,    texts::kDiamonds, tables.getHeroInfo(kHero)->name, tables.getItemInfo(kItem)->name,
        texts::kStamina, texts::kGodJade};
    // Cells are measured from the first one, four to a row, 126 apart and 135 down. The reward at
    // index 5 has column 1 and row 1, so it is expected at (126, -135) from the first. The casts
    // to int matter: with an unsigned row, the product with -135 would wrap round to a huge
    // number.
    const Vec2 first = placeOf(names[0]);
    for (size_t i = 0; i < names.size(); ++i) {
        const Vec2 expected = first + Vec2{126 * static_cast<int>(i % 4), -135 * static_cast<int>(i / 4)};
        EXPECT_LT(placeOf(names[i]).distanceTo(expected), 1) << "reward " << i;
    }

    // Shown again without closing the first list. The jade was the sixth reward, so its name would
    // still be seen if an old cell were left behind, and the wider step of 167 belongs to the
    // layout for few rewards.
    showRewards(RewardSource::General, texts::kReceivedTitle, std::span(rewards).first(3));
    wait(0.5f);
    EXPECT_TRUE(seesPicture("PromptFrame_BG.png"));
    EXPECT_FALSE(seesText(textOf(texts::kGodJade)));
    EXPECT_NEAR(placeOf(names[1]).x - placeOf(names[0]).x, 167, 1);
    tapText("OK");
    EXPECT_EQ(popups().isSecShow(), PopupKind::None);
}

TEST_F(DialogsTest, LongNamesAndFiveDigitAmountsStayInsideTheirCellsForEveryCount) {
    constexpr int32_t kAmount = 20000;
    // Among the longest names of the sample tables.
    const std::vector<T_Reward> rewards{
        {RewardType::Item, kAmount, 2},  {RewardType::Item, kAmount, 30005}, {RewardType::Hero, kAmount, 13},
        {RewardType::Hero, kAmount, 16}, {RewardType::Hero, kAmount, 28},    {RewardType::Hero, kAmount, 27},
        {RewardType::Hero, kAmount, 14}, {RewardType::Item, kAmount, 2},
    };
    // Runs from one reward to all eight, since the cells' places depend on how many there are.
    // Each pass replaces the list of the pass before.
    for (size_t count = 1; count <= rewards.size(); ++count) {
        showRewards(RewardSource::General, texts::kReceivedTitle, std::span(rewards).first(count));
        wait(0.5f);
        // The two lists run in parallel: a cell adds an entry to both, and a text is counted for
        // the latest cell. Texts drawn before the first cell, such as the title, are skipped
        // because there is no cell yet.
        std::vector<Rect> cells;
        std::vector<int> labelsInCell;
        for (const Sight& sight : desktop::lookAtScreen()) {
            if (sight.name == "ActiveAwardItemBG.png") {
                cells.push_back(sight.area);
                labelsInCell.push_back(0);
            }
            // A cell's labels are drawn after it, and the button's caption after them all.
            if (sight.kind != Sight::Kind::Text || cells.empty() || sight.name == textOf(texts::kOk))
                continue;
            // Compares left and right edges, not heights: a long name is expected to outgrow its
            // cell sideways.
            EXPECT_TRUE(cells.back().minX() <= sight.area.minX() && sight.area.maxX() <= cells.back().maxX())
                << count << " rewards: \"" << sight.name << "\" leaves its cell";
            ++labelsInCell.back();
        }
        // Must come before the next check, since Each also accepts an empty list and would pass if
        // no cell had been found.
        ASSERT_EQ(cells.size(), count);
        EXPECT_THAT(labelsInCell, testing::Each(2)) << count << " rewards: a name and an amount in each";
    }
}

TEST_F(DialogsTest, ItemBubbleOpensTowardsTheCentre) {
    // A corner is a fraction of the bubble's size, counted from its lower left, and names the
    // point that touches the finger. A press at (540, 200) pairs with (1, 0): the lower right
    // corner is held, so the bubble spreads left and up. The last two pairs fix the middle of the
    // screen: at height 480, x 320 holds the lower left corner, while x 321 holds the upper right.
    const std::vector<std::pair<Vec2, Vec2>> pressesAndCorners{
        {{100, 200}, {0, 0}}, {{540, 200}, {1, 0}}, {{100, 760}, {0, 1}},
        {{540, 760}, {1, 1}}, {{320, 480}, {0, 0}}, {{321, 480}, {1, 1}},
    };
    for (const auto& [press, corner] : pressesAndCorners) {
        popups().openItemResume(SummaryKind::Item, kItem, press);
        const Rect bubble = areaOf(Sight::Kind::Picture, "ItemResumeFrame.png");
        const Vec2 held = bubble.origin + Vec2{corner.x * bubble.size.width, corner.y * bubble.size.height};
        EXPECT_LT(held.distanceTo(press), 1) << press.x << ", " << press.y;
    }

    // The second call finds no such item and must leave the hero's bubble as it was, neither
    // emptied nor closed.
    popups().openItemResume(SummaryKind::Hero, kHero, {100, 200});
    popups().openItemResume(SummaryKind::Item, 65000, {100, 200});
    EXPECT_TRUE(seesText(textOf(CStaticDB::Instance()->getHeroInfo(kHero)->name)))
        << "kept for an unknown id";
    popups().closeItemResum();
    EXPECT_FALSE(seesPicture("ItemResumeFrame.png"));
}

TEST(NoticeTest, PageGrowsWithLongAndEmptyLines) {
    // Gives the line count times, joined by line breaks with none at the end. A count of one or
    // less still gives the line once.
    const auto lines = [](int count, const std::string& line) {
        std::string text = line;
        while (--count > 0) text += "\n" + line;
        return text;
    };
    const std::string longLine(100, 'a');
    EXPECT_EQ(CGameNotice::pageHeight(lines(3, longLine)), 480);
    EXPECT_EQ(CGameNotice::pageHeight(lines(10, longLine)), 770);
    // The addition makes two more lines, an empty one and "end". Both add 22, so an empty line
    // takes as much height as a short one.
    EXPECT_EQ(CGameNotice::pageHeight(lines(10, longLine) + "\n\nend"), 770 + 22 + 22);
}

TEST_F(DialogsTest, ShareTellsTheHostOfTheHeroAndStaysOpen) {
    // The subject is set before the dialog opens.
    popup<CGameShare>()->setSubject(kHero);
    popups().openShare(ShareKind::SummonedHero);
    tapPicture("Share_2.png");
    const auto shares = host().received("ZrSharesdk");
    ASSERT_EQ(shares.size(), 1U);
    EXPECT_EQ(shares[0].arguments[0], "2");
    EXPECT_THAT(shares[0].arguments[1],
                testing::HasSubstr(textOf(CStaticDB::Instance()->getHeroInfo(kHero)->name)));
    // The tap above tried one channel. The tags of all three are compared with the numbers in
    // their pictures, so that a button with another's tag is caught as well.
    for (int channel = 1; channel <= 3; ++channel) {
        const Node* button = findPlaced(popup<CGameShare>(), formatString("Share_%d.png", channel));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), channel) << "the host is told the channel by the button's tag";
    }
    // Finding the close button here also shows that sharing did not close the dialog.
    tapPicture("btn_close_1.png");
    EXPECT_EQ(popups().isSecShow(), PopupKind::None);
}

// The tutorial passes from the story's speakers to the guide's character and back in one frame.
TEST_F(DialogsTest, ThePlotsSpeakersTalkInTheColoursOfTheGuidesCharacter) {
    // The frame's labels: the speaker's name first, then the words.
    const auto colorsOfFrame = [](const Node* overlay) {
        std::vector<Rgb> colors;
        // ASSERT macros work only in functions that return void, so a missing frame is reported
        // with EXPECT and returned as an empty list, which the caller's comparison then rejects.
        const Node* frame = findPlaced(overlay, "GuideResumeFrame.png");
        EXPECT_NE(frame, nullptr);
        if (!frame) return colors;
        for (const Node* child : frame->getChildren()) {
            if (const auto* label = dynamic_cast<const CJXLabelFont*>(child))
                colors.push_back(label->getColor());
        }
        return colors;
    };
    popup<CGuide>()->startGuide(kNameEntryGuide);
    const std::vector<Rgb> guide = colorsOfFrame(popup<CGuide>());
    ASSERT_EQ(guide.size(), 2U);
    popup<CGuide>()->stop();

    ASSERT_TRUE(popup<CPlot>()->openPlotById(CPlot::kStartingPetPlot));
    // The plot's frame has one label more than the guide's: the name takes the colour of the
    // guide's name, and both labels after it take the colour of its words.
    EXPECT_THAT(colorsOfFrame(popup<CPlot>()), testing::ElementsAre(guide[0], guide[1], guide[1]));
}

TEST_F(DialogsTest, PlotPagesTurnOnceTheSpeakerHasComeInAndThePetPlotOnlyCloses) {
    constexpr Vec2 kAnywhere{320, 500};
    ASSERT_TRUE(popup<CPlot>()->openPlotById(CPlot::kStartingPetPlot));
    // Comes in the same moment as the opening and must be ignored. After 0.2 seconds the same tap
    // turns the page.
    tap(kAnywhere);
    EXPECT_TRUE(seesText("The old heroes cannot catch")) << "the speaker was still coming in";
    wait(0.2f);
    tap(kAnywhere);
    EXPECT_TRUE(seesText("Swipe to meet all three"));
    tap(kAnywhere);  // the same speaker goes on at once
    EXPECT_EQ(popups().isSecShow(), PopupKind::None);
    // Closing this plot must not ask the server to leave a dungeon.
    EXPECT_EQ(server().count(MsgId::RequestLeaveDungeon), 0U);
}

}  // namespace
