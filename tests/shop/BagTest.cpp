/*
 * Plays the bag screen against the server and checks its layout, the use of items and the
 * composing of fragments. A test first sets the owned amounts with own, then calls openBag, which
 * comes in from the home page so that the rows show those amounts. It acts by caption where a
 * caption is unique and by point where several rows share one, then compares the screen with the
 * player's data and the server's log of requests. One test puts the older layer straight onto the
 * main menu, and the last one needs no game: it decodes an item-use answer from bytes.
 */
#include "home/CMainMenu.h"
#include "net/protocol/ShopRecords.h"
#include "shop/bag/CItem.h"
#include "shop/bag/CItemPatch.h"
#include "shop/bag/ItemMain.h"
#include "tests/shop/SpendingTest.h"
#include "tests/support/Placement.h"
#include "ui/kit/Builders.h"

namespace {

constexpr uint16_t kDrumstick = 30001;
constexpr uint16_t kSilverChest = 30008;
constexpr uint16_t kSilverKey = 50002;
constexpr uint16_t kRainbowShard = 20002;  // quality 4; five make one
constexpr uint16_t kOrbShard = 20013;      // quality 5; ten make one
constexpr uint16_t kOrb = 13;

class BagTest : public SpendingTest {
protected:
    void emptyBag() {
        // Plain auto makes this a copy, so the loop does not walk the player's own container while
        // own changes it.
        const auto items = player().getItems();
        for (const auto& [id, stack] : items) own(id, 0);
    }

    /// From the home page, so that the screen is shown anew.
    void openBag() {
        tapPicture("MainBtn_1.png");
        tapPicture("MainBtn_5.png");
        waitMenu(MenuState::ItemBag);
    }
};

// The tabs, tagged 1 and 2, keep their font family at the sizes of the chosen and the other tab, the other
// one at its font's own size until the first switch; a description is drawn at 0.8 of its style's size.
TEST_F(BagTest, TheTabsAndARowStandWhereTheLayoutSays) {
    emptyBag();
    own(kSilverKey, 3);
    openBag();
    const auto* screen = existingScreen<ItemMain>();
    ASSERT_NE(screen, nullptr);
    for (const auto& [tag, caption] : {std::pair{1, "Bag"}, {2, "Compose"}}) {
        const auto* tab = findTagged<CJXButton>(screen, tag);
        ASSERT_NE(tab, nullptr) << caption;
        EXPECT_EQ(captionOf(tab)->getString(), caption);
    }
    expectPlaced(screen,
                 {{"Bag", {0, 0}, 1, FontStyle::Text26, 26}, {"Compose", {0, 0}, 1, FontStyle::Text26}});
    constexpr engine::Vec2 kBagTab{173, 780};  // the title says "Bag" too
    // A tap on the tab already chosen is no switch, so the other caption still has its font's own
    // size; only going to Compose and back gives it 24.
    tap(kBagTab);
    expectPlaced(screen, {{"Compose", {0, 0}, 1, FontStyle::Text26}});
    tapText("Compose");
    tap(kBagTab);
    expectPlaced(screen,
                 {{"Bag", {0, 0}, 1, FontStyle::Text26, 26}, {"Compose", {0, 0}, 1, FontStyle::Text26, 24}});
    const auto* description = dynamic_cast<const CJXLabelFont*>(findPlaced(screen, "Opens a Steel Box."));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getPosition(), (Vec2{176, 60}));
    EXPECT_FLOAT_EQ(description->getFontSize(), 26);
    // Only the drawn height shrinks: 32 * 26 / 32 = 26, times 0.8 is 20.8, while the font size
    // above stays 26.
    EXPECT_NEAR(description->getShownSize().height, 32 * 26.0f / 32 * 0.8f, 0.01);
    const auto* use = findTagged<CJXButton>(screen, kSilverKey);
    ASSERT_NE(use, nullptr) << "the row's use button carries its item";
    EXPECT_TRUE(showsPicture(use->getSprite(), "btn_19.png"));
}

TEST_F(BagTest, AChestNeedsItsKeyAndLeavesWithIt) {
    emptyBag();
    // Owned items that get no row on this tab; the last one is a fragment. Without a row there is
    // no "Owned" caption.
    for (const uint16_t unlisted : {10015, 60001, 20002}) own(unlisted, 1);
    openBag();
    EXPECT_FALSE(seesText("Owned"));

    own(kSilverChest, 1);
    openBag();
    tapText("Use");
    expectMessage("You also need a Steel Key", TipType::Notice);
    // The missing key is noticed before anything is sent.
    EXPECT_EQ(server().count(MsgId::RequestItemUse), 0U);

    own(kSilverKey, 2);
    openBag();
    EXPECT_GT(heightOf("Steel Key"), heightOf("Steel Box"));
    const int32_t gold = player().getGold();
    // Both rows are on screen now, so a tap by the caption "Use" could reach the key's button.
    tap({522, 471});  // the chest's button
    // The plus turns the record's field into a plain int, so the check does not bind a reference
    // to the field itself.
    EXPECT_EQ(+server().last<MSG_REQUEST_ITEM_USE>()->itemId, kSilverChest);
    EXPECT_TRUE(seesExactly("8000"));
    tapText("OK");
    EXPECT_EQ(player().getGold(), gold + 8000);
    // An exact match is needed: the key's own description, "Opens a Steel Box.", is still on
    // screen and contains the name.
    EXPECT_FALSE(seesExactly("Steel Box"));
    EXPECT_TRUE(seesExactly("Steel Key"));
}

TEST_F(BagTest, FoodStopsAtTheStaminaLimit) {
    emptyBag();
    own(kDrumstick, 17);
    give(PlayerAttribute::Stamina, 490);
    openBag();

    // Covers one request only: the first use fails and costs nothing, and the second takes one of
    // the 17 drumsticks and fills the stamina to 500.
    server().refuse(MsgId::RequestItemUse);
    tapText("Use");
    expectMessage("That did not work", TipType::Notice);
    tapText("Use");
    EXPECT_FALSE(popups().isShown(PopupKind::RewardList));
    expectMessage("limit of 500", TipType::Notice);
    EXPECT_TRUE(seesExactly("16"));
    tapText("Use");
    expectMessage("stamina is full", TipType::Notice);
    // The refused use and the granted one; the third tap, at full stamina, sends nothing.
    EXPECT_EQ(server().count(MsgId::RequestItemUse), 2U);
}

TEST_F(BagTest, FragmentsSortByReadinessAndAnExactComposeRemovesItsRow) {
    own(kRainbowShard, 6);
    own(kOrbShard, 9);
    openBag();
    tapText("Compose");
    // 6 of 5 pieces is enough and 9 of 10 is not, so the ready fragment stands on top although its
    // quality is lower.
    EXPECT_GT(heightOf("Star Chip"), heightOf("Orb Chip"));

    constexpr engine::Vec2 kFirstButton{537, 693};
    tap(kFirstButton);
    tapText("OK");
    // Composing takes five of the six pieces. The row stays with 1/5 and drops below the one with
    // 9/10.
    EXPECT_TRUE(seesExactly("1/5"));
    EXPECT_GT(heightOf("Orb Chip"), heightOf("Star Chip"));

    own(kOrbShard, 10);
    openBag();
    const int orbs = player().getItemNums(kOrb);
    // With ten pieces the orb's row is the ready one and has moved to the top, so the same point
    // now hits its button. Composing uses up all ten, and the row goes.
    tap(kFirstButton);
    tapText("OK");
    EXPECT_EQ(player().getItemNums(kOrb), orbs + 1);
    EXPECT_FALSE(seesText("Orb Chip"));
    EXPECT_TRUE(seesText("Star Chip"));
}

// Pieces gained short of the recipe move the bar with the count.
TEST_F(BagTest, AFragmentsBarFollowsItsCount) {
    emptyBag();
    own(kRainbowShard, 1);
    own(kOrbShard, 2);
    openBag();
    tapText("Compose");
    own(kRainbowShard, 4);
    // Opened a second time, with the count gone from 1 to 4: both the text and the bar must show
    // the new amount.
    openBag();
    const auto* tab = findChild<CItemPatch>(existingScreen<ItemMain>());
    ASSERT_NE(tab, nullptr);
    const auto* count = findLabel<CJXLabelFont>(tab, "4/5");
    ASSERT_NE(count, nullptr);
    // Looked up beside the count's label, because the other fragment's row has a bar as well, at 2
    // of 10.
    const auto* bar = findChild<engine::ProgressBar>(count->getParent());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
}

// A fragment short of pieces keeps a tagged button, whose caption is hidden.
TEST_F(BagTest, AFragmentRowTagsItsFrameCountAndButton) {
    emptyBag();
    own(kRainbowShard, 3);
    own(kOrbShard, 10);
    openBag();
    tapText("Compose");
    const auto* tab = findChild<CItemPatch>(existingScreen<ItemMain>());
    ASSERT_NE(tab, nullptr);
    // Ten of ten orb pieces and three of five star pieces put both kinds of button on screen: the
    // ready one is tagged 1, the short one 0.
    const struct {
        std::string_view what;
        int tag;
    } tagged[] = {{"HeroIconFrame_5.png", kOrbShard}, {"10/10", 1000}, {"btn_6.png", 1}, {"NotNeat.png", 0}};
    for (const auto& [what, tag] : tagged) {
        const engine::Node* node = findPlaced(tab, what);
        ASSERT_NE(node, nullptr) << what;
        EXPECT_EQ(node->getTag(), tag) << what;
    }
    const auto* shortButton = dynamic_cast<const CJXButton*>(findPlaced(tab, "NotNeat.png"));
    ASSERT_NE(shortButton, nullptr);
    ASSERT_NE(captionOf(shortButton), nullptr);
    EXPECT_FALSE(captionOf(shortButton)->isVisible());
    const engine::Node* name = findPlaced(tab, "Orb Chip");
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(findChild<engine::Label>(name)->getBox().width, 300) << "the name's box";
}

TEST_F(BagTest, TheOlderLayerShowsTheMaterials) {
    CItem* layer = mainMenu()->addChild(CItem::create());
    layer->RefreshItemNum(kOrb, 777);
    layer->RefreshItemNum(kDrumstick, 888);
    EXPECT_GT(heightOf("Evo Orb"), heightOf("Star Ore"));
    EXPECT_TRUE(seesExactly("777"));
    // A drumstick is no material, so its new amount has no label to appear on.
    EXPECT_FALSE(seesExactly("888"));
    const auto* orb = findTagged<CJXButton>(layer, kOrb);
    ASSERT_NE(orb, nullptr) << "each material's button carries its item";
    EXPECT_TRUE(showsPicture(orb->getSprite(), "ItemIcon_BG.png"));
}

// A group has room for ten rewards, so the sizes count as 10 + 2 + 0 + 0 + 1 = 13, and the group
// count of 200 adds nothing to that.
TEST(ItemUseAnswerTest, RewardsAreClampedToTheirRoomAndToTheMessage) {
    MSG_RESP_ITEM_USE answer;
    answer.groupCount = 200;
    answer.groupSizes = {255, 2, 0, 0, 1};
    MessageBytes bytes = encode(answer);
    EXPECT_EQ(decode<MSG_RESP_ITEM_USE>(bytes).rewards().size(), 13U);

    // Cuts the message after the 12 bytes ahead of the rewards, ten rewards of 7 bytes and one
    // more. The second group still claims two, but only one is there: 10 + 1 = 11.
    bytes.resize(12 + 70 + 7);
    // The head states the message's size, so it is written again to agree with the cut.
    writeHead(bytes, {static_cast<uint16_t>(bytes.size()), MsgId::RespItemUse});
    EXPECT_EQ(decode<MSG_RESP_ITEM_USE>(bytes).rewards().size(), 11U);
}

}  // namespace
