/*
 * Checks which pictures and texts the kit's reward icons, slots, frames and star rows show for a
 * given reward. The cases read the visible nodes in drawing order through picturesIn and textsIn,
 * so an exact list also proves what lies under what and that nothing else is left. Many cases
 * refresh one widget several times on purpose: what must vanish and what may stay from the reward
 * before is the rule under test.
 */
#include "data/managers/PlayerBaseInfoManager.h"
#include "tests/support/Placement.h"
#include "tests/ui/KitTest.h"
#include "ui/icons/HeroDebrisIconFrame.h"
#include "ui/icons/HeroIconFrame.h"
#include "ui/icons/ItemIconFrame.h"

namespace {

using KitIcons = KitTest;

constexpr uint16_t kHare = 15;     // two stars; evolves
constexpr uint16_t kUnicorn = 95;  // five stars
// An item whose picture, frame and click lead to the hare: its icon is the hare's, and a tap on it
// reports the hero's id.
constexpr uint16_t kHareFragment = 10015;
constexpr uint16_t kRune = 21;
constexpr uint16_t kUnknown = 9999;
constexpr std::string_view kHareIcon = "Pet/HeroIcon_15.png";

TEST_F(KitIcons, ATypeByteIsReadAsItsSourceCodesIt) {
    struct Case {
        RewardSource source;
        uint8_t type;
        uint16_t id;
        Names pictures;
        float scale = 1;
    };
    using enum E_Reward_Type;
    const std::string hare(kHareIcon);
    const std::string mark(kFragmentMarkPicture);
    // One type byte has a different meaning for each source: 1 is gold from ClimbTower but
    // diamonds from ShopPurchase. The order of the rows is part of the test, because a type, id or
    // source that is not known leaves the picture of the row before. The unknown id after the gold
    // row therefore expects gold, and the last row expects the hare from the row above.
    const std::vector<Case> cases{
        {ClimbTower, 4, kHareFragment, {hare, mark}, 0.9f},
        {ClimbTower, 1, 0, {"Icon_Golds.png"}},
        {ShopPurchase, 1, 0, {"Icon_Diamonds.png"}},
        {DailyTask, 1, 0, {"Icon_Diamonds.png"}},  // unused there, so the picture stays
        {DailyTask, 2, 0, {"Icon_Golds.png"}},
        {General, 4, kUnknown, {"Icon_Golds.png"}},
        {General, 4, kHareFragment, {hare}},  // marked only when it is named too
        {ShopExchange, 2, kHareFragment, {hare, mark}, 0.9f},
        {ShopExchange, 200, kRune, {"PetItem_21.png"}},
        {ShopPurchase, 7, kHare, {hare}, 0.9f},
        {static_cast<RewardSource>(14), 1, 0, {hare}},
    };
    // One icon serves all rows, so leftovers show. In the last row the picture stays but the scale
    // goes back from 0.9 to 1, and the row with the rune proves that the fragment mark is taken
    // away again.
    Sprite* icon = addRewardIcon(scene(), {});
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        SetRewardIconInfo(each.source, icon, nullptr, each.type, each.id);
        EXPECT_EQ(picturesIn(icon), each.pictures);
        EXPECT_FLOAT_EQ(icon->getScale(), each.scale);
    }
}

TEST_F(KitIcons, ASlotUsedAgainKeepsNothingOfItsLastReward) {
    uint16_t clicked = 0;
    RewardSlot* slot = addRewardSlot(scene(), {300, 300},
                                     {.frame = {.heroQuality = true},
                                      .glow = {.enabled = true},
                                      .onHeroClick = [&](uint16_t id) { clicked = id; }});
    // Five stars bring the fifth frame and the glow, drawn after the hero. The later steps must
    // clear both.
    slot->show(RewardType::Hero, kUnicorn, 1);
    EXPECT_THAT(picturesIn(slot),
                ElementsAre("HeroIconFrame_5.png", "Pet/HeroIcon_95.png", "FrameAnimat_1.png"));
    slot->show(RewardType::Item, kHareFragment, 3);
    tap({300, 300});
    // The tap on fragment 10015 reports hero 15, not the item's id. Setting the value back to 0
    // lets the next check show that a tap on gold reports nothing.
    EXPECT_EQ(std::exchange(clicked, 0), kHare);

    slot->show({RewardType::Gold, 500});
    tap({300, 300});
    EXPECT_EQ(clicked, 0);
    EXPECT_THAT(picturesIn(slot), ElementsAre("ActiveAwardItemBG.png", "Icon_Golds.png"));
    EXPECT_THAT(textsIn(slot), ElementsAre("500", textOf(texts::kGold)));
}

TEST_F(KitIcons, ABorderFramesTheIconUnlessAHeroBringsItsOwnFrame) {
    // The border lies between the plate and the icon. A hero with a quality frame replaces both
    // plate and border, and the next currency must bring the border back.
    RewardSlot* slot =
        addRewardSlot(scene(), {300, 300}, {.frame = {.heroQuality = true, .border = "Frame.png"}});
    slot->show({RewardType::Gold, 500});
    EXPECT_THAT(picturesIn(slot), ElementsAre("ActiveAwardItemBG.png", "Frame.png", "Icon_Golds.png"));
    slot->show(RewardType::Hero, kUnicorn, 1);
    EXPECT_THAT(picturesIn(slot), ElementsAre("HeroIconFrame_5.png", "Pet/HeroIcon_95.png"));
    slot->show({RewardType::Diamonds, 5});
    EXPECT_THAT(picturesIn(slot), Contains("Frame.png"));
}

TEST_F(KitIcons, AnItemInTheFrameOfItsQualityKeepsThePlateUnderIt) {
    constexpr uint16_t kHeart = 8;  // three stars
    RewardSlot* slot =
        addRewardSlot(scene(), {300, 300}, {.frame = {.heroQuality = true, .itemQuality = true}});
    // With itemQuality the quality frame is laid over the plate, so three layers are expected. A
    // hero's frame takes the plate's place instead, and gold returns to the bare plate.
    slot->show(RewardType::Item, kHeart, 2);
    EXPECT_THAT(picturesIn(slot),
                ElementsAre("ActiveAwardItemBG.png", "HeroIconFrame_3.png", "PetItem_8.png"));
    // A hero's fragment is an item: it too stands on the plate.
    slot->show(RewardType::Item, kHareFragment, 3);
    EXPECT_THAT(picturesIn(slot),
                ElementsAre("ActiveAwardItemBG.png", "HeroIconFrame_2.png", kHareIcon, kFragmentMarkPicture));
    slot->show(RewardType::Hero, kUnicorn, 1);
    EXPECT_THAT(picturesIn(slot), ElementsAre("HeroIconFrame_5.png", "Pet/HeroIcon_95.png"));
    slot->show({RewardType::Gold, 500});
    EXPECT_THAT(picturesIn(slot), ElementsAre("ActiveAwardItemBG.png", "Icon_Golds.png"));
}

TEST_F(KitIcons, AHeroOpensOnTheReleaseThatItsScreenChose) {
    constexpr Vec2 kAt{300, 300};
    for (const auto& [event, opensAfterADrag] :
         {std::pair{TouchEvent::Click, false}, {TouchEvent::UpInside, true}}) {
        SCOPED_TRACE(static_cast<int>(event));
        uint16_t clicked = 0;
        RewardSlot* slot = addRewardSlot(
            scene(), kAt, {.heroEvent = event, .onHeroClick = [&](uint16_t id) { clicked = id; }});
        slot->show(RewardType::Hero, kHare, 1);
        // The finger is lifted 30 away from where it went down. That spoils a Click, but the
        // release still counts as inside the slot for UpInside.
        drag(kAt, {30, 0});
        EXPECT_EQ(std::exchange(clicked, 0), opensAfterADrag ? kHare : 0);
        tap(kAt);
        EXPECT_EQ(clicked, kHare);
        // The handler holds a reference to this pass's own variable, so the slot must be gone
        // before that variable is.
        slot->removeFromParent();
    }
}

TEST_F(KitIcons, AScreenMayDimTheGlowOfAPreciousHero) {
    constexpr uint8_t kDimmed = 200;
    RewardSlot* slot = addRewardSlot(scene(), {300, 300}, {.glow = {.enabled = true, .opacity = kDimmed}});
    slot->show(RewardType::Hero, kUnicorn, 1);
    // The glow is an animation, so it is found by the start of its picture's name and not by one
    // frame. Hidden children are passed over.
    const auto glow = std::ranges::find_if(slot->getChildren(), [](const Node* child) {
        return child->isVisible() && child->getPictureName().starts_with("FrameAnimat_");
    });
    ASSERT_NE(glow, slot->getChildren().end());
    EXPECT_EQ((*glow)->getOpacity(), kDimmed);
}

TEST_F(KitIcons, TheGoldHeapIsChosenByTheFirstAmount) {
    // The limits belong to the smaller heap: 5000 still shows the first and 5001 the second.
    for (const auto& [amount, heap] : {std::pair{5000, 1}, {5001, 2}, {50001, 3}}) {
        ItemIconFrame* frame = ItemIconFrame::create();
        frame->refresh(RewardType::Gold, 0, amount);
        // The larger amount changes the number but not the heap: 99999 would choose the third if
        // the picture were chosen anew.
        frame->refresh(RewardType::Gold, 0, 99999);
        EXPECT_THAT(picturesIn(frame), Contains(formatString("Public/GoldIcon_%d.png", heap)));
        EXPECT_THAT(textsIn(frame), Contains("99999"));
    }
}

TEST_F(KitIcons, HeroesAndItemsGetAQualityFrameAndCurrenciesKeepIt) {
    constexpr uint16_t kHeart = 8;  // three stars, where the hare has two
    // One frame goes through all the steps. Gold starts on the plain background; an item puts in
    // the frame of its stars; a currency changes the face and leaves that frame, so the diamonds
    // stand in the heart's.
    ItemIconFrame* frame = ItemIconFrame::create();
    frame->refresh(RewardType::Gold, 0, 2);
    EXPECT_THAT(picturesIn(frame), ElementsAre("ItemIconBG.png", "Public/GoldIcon_1.png"));
    frame->refresh(RewardType::Item, kHareFragment, 3);
    EXPECT_THAT(picturesIn(frame), ElementsAre("HeroIconFrame_2.png", kHareIcon, kFragmentMarkPicture));
    frame->refresh(RewardType::Item, kHeart, 2);
    EXPECT_THAT(picturesIn(frame), ElementsAre("HeroIconFrame_3.png", "PetItem_8.png")) << "not the hare's";
    frame->refresh(RewardType::Diamonds, 0, 2);
    EXPECT_THAT(picturesIn(frame), ElementsAre("HeroIconFrame_3.png", "Icon_Diamonds.png"));

    // An unknown item keeps the frame, the face and the count that the hare's fragment left.
    frame->refresh(RewardType::Item, kHareFragment, 3);
    frame->refresh(RewardType::Item, kUnknown, 4);
    // The fragment mark is the one thing that does go: it is taken away even though the new item
    // is not found.
    EXPECT_THAT(picturesIn(frame), ElementsAre("HeroIconFrame_2.png", kHareIcon));
    EXPECT_THAT(textsIn(frame), Contains("3"));
}

TEST_F(KitIcons, TheItemIconReadsOnlyItsOwnCodingsOfTheShops) {
    constexpr uint16_t kCore = 8;
    // Not the same reading as SetRewardIconInfo gives: there type 7 of ShopPurchase is a hero,
    // while here it shows nothing. The empty pictures mark such pairs.
    const struct {
        RewardSource source;
        uint8_t type;
        uint16_t id;
        std::string_view picture;  // "Public/GoldIcon_1.png" and the name "1": nothing shown
    } cases[]{
        {RewardSource::ShopExchange, 7, kHare, kHareIcon},
        {RewardSource::ShopExchange, 2, kCore, "PetItem_8.png"},
        {RewardSource::ShopExchange, 1, 0, ""},
        {RewardSource::Fusion, 7, kHare, kHareIcon},
        {RewardSource::Fusion, 3, kHare, ""},
        {RewardSource::ShopPurchase, 1, 0, "Icon_Diamonds.png"},
        {RewardSource::ShopPurchase, 3, 0, "Public/GoldIcon_2.png"},  // 5000: the middle heap here
        {RewardSource::ShopPurchase, 5, kCore, "PetItem_8.png"},
        {RewardSource::ShopPurchase, 6, 0, "MonsterSoulStone.png"},
        {RewardSource::ShopPurchase, 7, kHare, ""},
    };
    for (const auto& [source, type, id, picture] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(source) << " " << int{type});
        ItemIconFrame* frame = ItemIconFrame::create();
        // The source has to be set first, since refresh reads the type byte by it.
        frame->setSource(source);
        frame->refresh(type, id, 5000);
        // A pair that is not read leaves the picture and name of a new frame, but the amount is
        // written all the same. The name is the last text, so "1" there tells the two outcomes
        // apart.
        EXPECT_THAT(picturesIn(frame), Contains(picture.empty() ? "Public/GoldIcon_1.png" : picture));
        EXPECT_THAT(textsIn(frame), Contains("5000"));
        EXPECT_EQ(textsIn(frame).back() == "1", picture.empty());
    }
}

TEST_F(KitIcons, AFragmentsCountEndsFurtherLeftAsItGrows) {
    HeroDebrisIconFrame* frame = HeroDebrisIconFrame::create();
    // Up to two digits the number ends at 37, and each further digit moves the end 6 to the left:
    // 100 ends at 31 and 1000 at 25.
    for (const auto& [count, right] :
         {std::pair{7, 37.f}, {99, 37.f}, {100, 31.f}, {999, 31.f}, {1000, 25.f}}) {
        frame->refreshByHeroDebrisBaseID(kHareFragment, static_cast<uint16_t>(count), false);
        const auto* label = findChild<CJXLabelFont>(frame);
        // The label is centred on its position, so half its width gives the right edge.
        EXPECT_FLOAT_EQ(label->getPositionX() + label->getLabelContentSize().width / 2, right) << count;
        EXPECT_EQ(label->getPositionY(), -36);
    }
    EXPECT_THAT(picturesIn(frame), ElementsAre("HeroIconFrame_2.png", kHareIcon, kFragmentMarkPicture));
}

TEST_F(KitIcons, AHeroIconComesBackAfterThePlaceholder) {
    MSG_PLAYER_BASE_DB card{.userId = 77};
    // Level and advance become the two texts: 12 is shown as it is, and an advance of 250 as "+2".
    card.heroes[1] = MSG_HERO_DB{.onlyId = 1, .level = 12, .baseId = kHare, .advance = 250};
    PlayerBaseInfoManager::Instance()->SavePlayerBaseInfo(card);

    HeroIconFrame* frame = HeroIconFrame::create();
    // Two ways to find no hero: a player whose card was not saved, and an empty slot of one whose
    // card was. The second pass starts from the first one's placeholder, which shows that the real
    // icon, level and advance come back.
    for (const auto& [user, slot] : {std::pair<int64_t, uint8_t>{78, 1}, {77, 4}}) {
        frame->refreshByHeroInfo(77, 1);
        EXPECT_THAT(picturesIn(frame), Contains(kHareIcon));
        EXPECT_THAT(textsIn(frame), ElementsAre("12", "+2"));
        frame->refreshByHeroInfo(user, slot);
        EXPECT_THAT(picturesIn(frame), Contains("Pet/HeroIcon_2.png"));
    }
}

TEST_F(KitIcons, AStarRowShowsQualityAndScore) {
    StarRow* row = addStarRow(scene(), {320, 0}, {.centered = true});
    // The hare's two stars and one empty star for the next make three. Centred on 320 with 30
    // between them, the first stands at 290.
    row->showHeroWithNextStar(*CStaticDB::Instance()->getHeroInfo(kHare));
    EXPECT_THAT(picturesIn(row), ElementsAre("icon_star.png", "icon_star.png", "IconAllEmpty.png"));
    EXPECT_EQ(row->getChildren()[0]->toWorld(row->getChildren()[0]->getContentCenter()).x, 290);

    // The three stars of the hero must go, leaving one animated star, which has reached its second
    // picture after 0.2 seconds.
    row->showStars(1, StarStyle::AnimatedHigh);
    play(0.2f);
    EXPECT_THAT(picturesIn(row), ElementsAre("IconHighstar_2.png"));
    // A score is shown out of three, so one point leaves two empty stars.
    row->showScore(1);
    EXPECT_THAT(picturesIn(row), ElementsAre("icon_star.png", "icon_starEmpty.png", "icon_starEmpty.png"));
}

}  // namespace
