/*
 * Drives the formation screen and its pop-ups as a player would, by taps, drags and texts looked
 * for on the screen, against a local server that can be told to refuse, swallow or push messages.
 * A test that changes the team usually goes from the formation to the hero list by a slot's icon,
 * picks a hero and confirms in the comparison, then checks both the player's data and what is
 * shown. The layout tests compare nodes with fixed positions, scales, tags and colours, while
 * names and values are computed from the tables and the player's heroes.
 */
#include <algorithm>

#include "data/HeroValueManager.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/formation/ComparisonPanel.h"
#include "heroes/formation/DisplayTable.h"
#include "heroes/formation/Fetters.h"
#include "heroes/formation/FormationLoop.h"
#include "net/AwaitedAnswers.h"
#include "net/protocol/FormationRecords.h"
#include "tests/heroes/HeroScreenTest.h"
#include "tests/support/Placement.h"
#include "ui/icons/HeroIconBaseFrame.h"
#include "ui/kit/StarRow.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/widgets/CJXLabelFont.h"

namespace {

// The veteran's team is Tiger, Penguin, Leaf Hare and Fire Pup. Together they have the fetter
// "First Steps"; the tiger's third, "Fire and Fur", asks for a Red Fox.
constexpr uint16_t kCinderFox = 32;
// The number is also part of the hero's picture name: once this hero holds a slot,
// PetDisplayIcon_95.png is looked for.
constexpr uint16_t kUnicorn = 95;

class FormationTest : public HeroScreenTest {
protected:
    // The pointer is dereferenced unchecked, so a test calls this only after openFormation() has
    // built the screen.
    static CHeroMenu& screen() { return *existingScreen<CHeroMenu>(); }

    void openFormation() {
        tapPicture("MainBtn_2.png");
        waitMenu(MenuState::Formation);
    }
    // The icons stand 110 apart from x = 107, so slot 3 is tapped at 107 + 330 = 437. The layout
    // test checks the same x positions, and a changed spacing has to be changed in both.
    void tapSlotIcon(int slot) { tap({107 + 110 * static_cast<float>(slot), 899}); }
    // Needs the hero list to be open for the slot in question. A failed ASSERT leaves only this
    // helper, not the test that called it, so later failures in that test may just follow from
    // this one.
    void changeTo(uint32_t onlyId) {
        tapInGrid(onlyId);
        ASSERT_TRUE(popups().isShown(PopupKind::HeroComparison));
        tapText("Change");
    }
    // Polls instead of looking once, because the notices of a change need not be up as soon as the
    // change is made. The lambda holds only a view of the text, whose characters must outlive the
    // wait; the callers' literals do.
    bool tellsSoon(std::string_view text) {
        return waitUntil([text] { return seesText(text); }, text, 15);
    }
};

TEST_F(FormationTest, TheDetailStepsRoundTheTeamFromTheLastSlotToTheFirst) {
    const Formation team = player().getCurFormation();
    ASSERT_EQ(team.size(), 4U);
    // The neighbours expected below are those of a full team: after slot 3 comes slot 0, and
    // before slot 0 comes slot 3. An empty slot would make them say something else.
    for (const uint32_t id : team) ASSERT_NE(id, 0U);
    EXPECT_EQ(CHeroInfo::getNextTeamID(team[3]), team[0]);
    EXPECT_EQ(CHeroInfo::getUpTeamID(team[0]), team[3]);
    EXPECT_EQ(CHeroInfo::getNextTeamID(team[1]), team[2]);
    EXPECT_EQ(CHeroInfo::getUpTeamID(team[2]), team[1]);
    EXPECT_EQ(CHeroInfo::getNextTeamID(0xFFFFFFF0U), 0U) << "a hero outside the team";
}

TEST_F(FormationTest, ThePanelStandsWhereItsLayoutSays) {
    openFormation();
    wait(1);
    // The expected value comes from the same calculation that the game offers, so a change to a
    // hero's numbers does not break this check of the layout.
    const std::string hp =
        std::to_string(HeroValueManager::Instance()->getHeroHpSelf(player().getCurFormation()[0]));
    const OwnedHero captain = *findOwnedHero(player().getCurFormation()[0]);
    const std::string level = formatString("Lv %d/%d", captain.record.level, captain.kind.levelCap);
    // An entry gives a picture's name or a label's text and its position, then, where it matters,
    // its scale and the font style. Positions are relative to the parent node, which is why some
    // are negative.
    expectPlaced(&screen(), {{"TotalFightingIcon.png", {270, 806}},
                             {"CommonName_BG.png", {185, 305}},
                             {"FriendsIcons_Fight.png", {-130, 40}},
                             {"MagnifierIcon.png", {110, 42}},
                             {"change_AttibuteBG.png", {-110, 0}, 0.8f},
                             {hp, {220, 0}, 1, FontStyle::Number24},
                             {level, {560, 305}, 1, FontStyle::Text24},
                             {"FriendAvatar_BG.png", {270, 80}},
                             {"btn_23.png", {566, 80}}});
    // The values, the name and the level start at the left edges of their boxes.
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(&screen(), hp)), -300);
    EXPECT_FLOAT_EQ(boxLeft(findPlaced(&screen(), level)), -150);
    EXPECT_EQ(findLabel<CJXLabelFont>(&screen(), textOf(TextId{40624}))->getColor(), colors::kWhite)
        << "the fetters' title is in its style's plain colour";
    // The team's icons stand in the bar's space and carry their slots as tags.
    for (int slot = 0; slot < 4; ++slot) {
        const auto* icon = findTagged<CJXButton>(findPlaced(&screen(), "ActivitiesInfosTopBg.png"), slot);
        ASSERT_NE(icon, nullptr) << slot;
        EXPECT_EQ(icon->getPosition(), (Vec2{107 + 110 * static_cast<float>(slot), 79})) << slot;
        EXPECT_NE(findTagged<DisplayTable>(findChild<FormationLoop>(&screen()), slot), nullptr) << slot;
    }
    EXPECT_EQ(findPlaced(&screen(), "SquadTitle_BG.png")->getParent()->getTag(), 101) << "the fetter button";
    // All five stars exist above their ground, those past the captain's own hidden.
    const auto* stars = findChild<StarRow>(findPlaced(&screen(), "StarMaterial_BG.png")->getParent());
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->getChildren().size(), 5U);
    // A hero that can still evolve shows one star more than its own, and five is the most: Star 3
    // with a next form shows 4, while Star 5 with one would come to 6 and is held at 5.
    const int shown = std::min(captain.kind.Star + (captain.kind.evolvesInto != 0 ? 1 : 0), 5);
    for (int index = 0; index < 5; ++index) {
        const engine::Node* star = stars->getChildren()[index];
        EXPECT_EQ(star->isVisible(), index < shown) << index;
        EXPECT_EQ(star->getZOrder(), 1) << index;
    }
}

// The comparison's skill rows are narrower than the detail's, and their sample texts fit them too.
TEST_F(FormationTest, EveryHerosSkillsFitTheComparisonsRowsUnshrunk) {
    // One panel is refilled for each hero of the static table, so a row has to fit its new text
    // after having held another hero's. The trace names the hero whose text was shrunk.
    auto* panel = mainMenu()->addChild(ComparisonPanel::create("new_ui/change_TitleFont_1.png"));
    for (const auto& [id, hero] : CStaticDB::Instance()->heroes()) {
        SCOPED_TRACE(textOf(hero.name));
        panel->_refreshHeroInfo(receiveHero(id));
        expectNoTextShrunk(panel);
    }
}

TEST_F(FormationTest, TheComparisonOfAnEmptySlotShowsNobodyThere) {
    auto* panel = mainMenu()->addChild(ComparisonPanel::create("new_ui/change_TitleFont_1.png"));
    // The panel is filled before it is emptied with id 0. On a fresh panel the checks below would
    // pass even if clearing did nothing.
    panel->_refreshHeroInfo(receiveHero(kUnicorn, 50));
    panel->_refreshHeroInfo(0);
    std::vector<const Node*> nodes{panel};
    // The list grows while it is walked, so the loop goes by index: push_back may move the
    // elements and would invalidate an iterator. Nodes are visited level by level from the panel
    // down.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        const Node* node = nodes[next];
        // A hidden node is left out together with everything below it, since its children are
        // never added to the list. What it still holds cannot be seen and does not count as a
        // leftover.
        if (!node->isVisible()) continue;
        EXPECT_FALSE(node->getPictureName().starts_with("Pet/")) << node->getPictureName();
        EXPECT_FALSE(node->getPictureName().starts_with("AttributeIconBall_")) << node->getPictureName();
        if (const auto* label = dynamic_cast<const CJXLabelFont*>(node)) {
            // A level or a value that was left standing would contain a digit, so no label's text
            // needs to be known here.
            EXPECT_EQ(label->getString().find_first_of("0123456789"), std::string::npos)
                << label->getString();
        }
        for (const Node* child : node->getChildren()) nodes.push_back(child);
    }
}

TEST_F(FormationTest, ReplacingGoesThroughTheComparisonAndARefusalChangesNothing) {
    const uint32_t unicorn = receiveHero(kUnicorn, 50);
    // This copy is the team expected throughout: it stays as it is through the cancelled and the
    // refused change, and slot 1 is replaced in it only when the change is to succeed.
    Formation team = player().getCurFormation();
    openFormation();
    tapText("Bonds");  // the screen learns which fetters hold
    tapPicture("MainBtn_2.png");
    tapSlotIcon(1);

    // The hero who already holds the slot is answered with a text, which back() closes before
    // another hero is picked.
    tapInGrid(team[1]);
    EXPECT_TRUE(seesTextOf(40153));
    back();
    tapInGrid(unicorn);
    EXPECT_TRUE(seesPicture("HeroAttup.png"));
    // One sheet holds both panels and both buttons, so that they read as one pop-up over the list.
    const std::vector<desktop::Sight> sights = desktop::lookAtScreen();
    const auto sheet = std::ranges::find(sights, "new_ui/change_SheetBG.png", &desktop::Sight::name);
    ASSERT_NE(sheet, sights.end());
    int pieces = 0;
    // Only sights listed after the sheet are looked at, as those are the ones that lie above it. A
    // piece listed before it would be missing from the count of six.
    for (auto above = sheet + 1; above != sights.end(); ++above) {
        if (!above->name.ends_with("changeHero_BG.png") && !above->name.ends_with("btn_5.png") &&
            !above->name.ends_with("btn_6.png")) {
            continue;
        }
        ++pieces;
        // The overlap equals the piece's own area only if the piece lies wholly on the sheet; one
        // that stuck out by a few units would give a smaller overlap.
        EXPECT_EQ(sheet->area.intersection(above->area), above->area) << above->name;
    }
    EXPECT_EQ(pieces, 6) << "two halves to each panel, and two buttons";
    tapText("Cancel");
    EXPECT_EQ(server().count(MsgId::RequestFormationHero), 0U);

    // The refusal is used up by the first change, which ends in a text with the team as before.
    // The same choice made again then goes through, which shows that the refused one left nothing
    // pending.
    server().refuse(MsgId::RequestFormationHero);
    changeTo(unicorn);
    EXPECT_TRUE(seesTextOf(40137));
    EXPECT_EQ(player().getCurFormation(), team);
    back();

    changeTo(unicorn);
    team[1] = unicorn;
    EXPECT_EQ(player().getCurFormation(), team);
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Formation);
    // The player's data already hold the new team here, but the screen still shows the former
    // hero's icon behind the shield. The notices are waited for first; only then must the shield
    // be gone and the icon be the new hero's. Checking the icons earlier would find the old one.
    EXPECT_TRUE(overlay().isShieldShown());
    EXPECT_TRUE(seesPicture("PetDisplayIcon_27.png"));
    EXPECT_TRUE(tellsSoon("Power +"));
    EXPECT_TRUE(tellsSoon("Bond lost: First Steps"));
    EXPECT_FALSE(overlay().isShieldShown());
    EXPECT_TRUE(seesPicture("PetDisplayIcon_95.png"));
    EXPECT_FALSE(seesPicture("PetDisplayIcon_27.png"));
}

// The answer to a change names nothing: while one change awaits its answer the next is held back, so that a
// change the server never answers cannot take the next one's answer.
TEST_F(FormationTest, AChangeNeverAnsweredHoldsBackTheNextAndTheTeamEndsAsTheServerHasIt) {
    const uint32_t unicorn = receiveHero(kUnicorn, 50);
    const uint32_t fox = receiveHero(kCinderFox, 50);
    openFormation();
    tapPicture("MainBtn_2.png");
    tapSlotIcon(1);
    // The server takes this request without answering, so the client is left with a change whose
    // outcome it does not know.
    server().swallow(MsgId::RequestFormationHero);
    changeTo(unicorn);
    wait(11);  // past the wait indicator
    ASSERT_FALSE(overlay().isWaitShown());

    // Works from either screen: it closes what the last attempt left open and taps the slot only
    // if the hero list is not up already. Slot 1 is meant each time.
    const auto pickAgain = [this](uint32_t onlyId) {
        closePopups();
        if (mainMenu()->getLayerState() != MenuState::HeroList) tapSlotIcon(1);
        changeTo(onlyId);
    };
    pickAgain(fox);
    EXPECT_EQ(server().count(MsgId::RequestFormationHero), 1U) << "sent while another awaits its answer";
    // After this quiet time the unanswered change no longer blocks, and the same pick is sent. The
    // count then is 2: the swallowed request and this one, with nothing sent for the attempt held
    // back in between.
    wait(AwaitedAnswers::kQuietStepSeconds);
    pickAgain(fox);
    wait(1);
    ASSERT_EQ(server().count(MsgId::RequestFormationHero), 2U);

    const uint8_t index = player().getCurHeroFormation();
    Formation onServer{};
    // The saved team is copied inside the callback, so that the comparisons below work on the copy
    // and do not reach into the server's game. The index is the client's current formation, taken
    // beforehand.
    server().withGame([&](localserver::Game& game) {
        const auto& saved = game.player.base.formations[index];
        std::ranges::copy(saved, onServer.begin());
    });
    EXPECT_EQ(player().getCurFormation(), onServer);
    EXPECT_EQ(player().getCurFormation()[1], fox);
}

TEST_F(FormationTest, ThePartnerNamesOfAFetterRowStayApart) {
    constexpr float kLeastGap = 12;  // clearly more than a space between two words
    openFormation();
    tapText("Bonds");
    // The tiger's row names its three partners side by side; the penguin's name is too long for its place.
    const auto sights = desktop::lookAtScreen();
    // Matches whole texts only and skips pictures, so a picture that happened to have the same
    // name could not be measured in a label's place.
    const auto areaOf = [&sights](std::string_view name) {
        const auto found = std::ranges::find_if(sights, [name](const desktop::Sight& sight) {
            return sight.kind == desktop::Sight::Kind::Text && sight.name == name;
        });
        return found == sights.end() ? engine::Rect{} : found->area;
    };
    const engine::Rect penguin = areaOf("Penguin");
    const engine::Rect hare = areaOf("Leaf Hare");
    const engine::Rect pup = areaOf("Fire Pup");
    // A horizontal gap means something only between names on one line, so their heights are
    // compared first. With a gap of 12, a name that ends at x = 200 lets the next one start at 212
    // at the earliest.
    ASSERT_EQ(penguin.center().y, hare.center().y);
    ASSERT_EQ(hare.center().y, pup.center().y);
    EXPECT_GE(hare.minX() - penguin.maxX(), kLeastGap);
    EXPECT_GE(pup.minX() - hare.maxX(), kLeastGap);
}

TEST_F(FormationTest, TheFetterViewsTitleAndRowsStandWhereTheirLayoutsSay) {
    openFormation();
    tapText("Bonds");
    wait(1);
    // The first row is the captain's "First Steps", whose partners are the other three of the team.
    const TeamFetter first = teamFetters().front();
    const std::vector<uint16_t> partners = first.partners();
    ASSERT_EQ(partners.size(), 3U);
    // Goes from the fetter's partner id to the name in the tables, so the rows are checked against
    // the data and not against names written out here.
    const auto partnerName = [&partners](std::size_t k) {
        return textOf(CStaticDB::Instance()->getHeroNameByFetterID(partners[k]));
    };
    expectPlaced(&screen(), {{textOf(TextId{40512}), {320, 812}, 1, FontStyle::Text24},
                             {"TitleFloor_BG.png", {320, 735}},
                             {"Fetter_InfoTitle.png", {320, 733}},
                             {"FetterCeilFrame.png", {190, 90}},
                             {"change_AttibuteBG.png", {60, 150}},
                             {textOf(first.fetter->nameId()), {60, 150}, 1, FontStyle::Text18},
                             {partnerName(0), {55, 25}, 1, FontStyle::Text18},
                             {partnerName(1), {145, 25}, 1, FontStyle::Text18},
                             {partnerName(2), {235, 25}, 1, FontStyle::Text18}});
    // The first icon found in the row belongs to the first partner: it has the x of that partner's
    // name, 55, and stands 40 above it.
    const auto* partner =
        findChild<HeroIconBaseFrame>(findPlaced(&screen(), "FetterCeilFrame.png")->getParent());
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->getPosition(), (Vec2{55, 65}));
}

TEST_F(FormationTest, TheFetterViewsSlotsAndRowPartsCarryTheirTags) {
    openFormation();
    tapText("Bonds");
    const engine::Node* top = findPlaced(&screen(), "Fetter_InfoTitle.png")->getParent();
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        const auto* button = findTagged<CJXButton>(top, slot);
        ASSERT_NE(button, nullptr);
        // Slots 0 to 4 run down the left side and 5 to 9 down the right, 123 apart. Slot 7 is
        // third on the right, at 705 - 246 = 459; slot 9 is at (572, 213), where the juniors' test
        // taps.
        EXPECT_EQ(button->getPosition(), (Vec2{slot < 5 ? 68.0f : 572.0f, 705 - 123.0f * (slot % 5)}));
    }

    // The captain's "First Steps", whose partners are the other three of the team.
    const TeamFetter first = teamFetters().front();
    const engine::Node* row = findPlaced(&screen(), "FetterCeilFrame.png")->getParent();
    // A missing label gives "(none)" instead of a null pointer, so the comparison fails with a
    // readable text and the remaining tags are still checked.
    const auto textTagged = [row](int tag) {
        const auto* label = findTagged<CJXLabelFont>(row, tag);
        return label ? label->getString() : "(none)";
    };
    const auto* owner = findTagged<CJXLabelFont>(row, 5);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->getString(), textOf(first.owner->name));
    EXPECT_EQ(owner->getColor(), colors::kWhite) << "only the fetter's name and bonus are coloured";
    EXPECT_EQ(textTagged(6), textOf(first.fetter->nameId()));
    EXPECT_EQ(textTagged(7), GetFetterResume(*first.fetter));
    // Each partner has three parts whose tags differ by tens: for k = 2 the icon is 12, the name
    // 22 and the marker 32, with icon and marker both at x = 55 + 180 = 235.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const float x = 55 + 90.0f * static_cast<float>(k);
        const auto* icon = findTagged<HeroIconBaseFrame>(row, 10 + k);
        const auto* marker = findTagged<engine::Sprite>(row, 30 + k);
        ASSERT_TRUE(icon && marker);
        EXPECT_EQ(icon->getPosition(), (Vec2{x, 65}));
        EXPECT_EQ(marker->getPosition(), (Vec2{x, 65}));
        EXPECT_TRUE(showsPicture(marker, "AddHero_BG.png"));
        EXPECT_EQ(textTagged(20 + k),
                  textOf(CStaticDB::Instance()->getHeroNameByFetterID(first.partners()[k])));
    }
}

TEST_F(FormationTest, SwappingExchangesTwoSlotsAndTheirFetterRows) {
    Formation team = player().getCurFormation();
    openFormation();
    tapSlotIcon(0);
    // The hero picked is already in the team, so the two slots trade places and nobody is in it
    // twice.
    changeTo(team[3]);
    std::swap(team[0], team[3]);
    EXPECT_EQ(player().getCurFormation(), team);
    // Unlike a replacement by a hero from outside the team, a swap puts up no shield.
    EXPECT_FALSE(overlay().isShieldShown());

    tapText("Bonds");
    EXPECT_TRUE(seesText("Rain Frog"));  // a partner of the new captain
    EXPECT_FALSE(seesText("Big Cats"));
    // The former captain now stands in slot 3, so the row missing under the new captain must come
    // back when that slot is chosen.
    tapSlotIcon(3);
    EXPECT_TRUE(seesText("Big Cats"));
}

TEST_F(FormationTest, JuniorsComeAndGoByPartnerIconsAndBySlots) {
    // Of the two foxes this one is expected to be chosen by the partner icon. The other one's id
    // is taken to be the next number, bestFox + 1, so no hero may be received between the two.
    const uint32_t bestFox = receiveHero(kCinderFox, 39);
    receiveHero(kCinderFox, 39);
    const auto fireAndFurHolds = [] { return teamFetters()[2].isActive(); };
    // The point is given within the row's content and turned into a screen position, so the tap
    // follows the row wherever the list puts it. It falls on the first partner's icon.
    const auto tapPartner = [this](int row) {
        tap(shownList(&screen())->getCellContent(row)->toWorld({58, 72}));
    };
    openFormation();
    tapText("Bonds");
    // This partner is in the team already, so the tap brings only a notice and no junior is
    // placed.
    tapPartner(0);
    EXPECT_TRUE(tellsSoon("This partner fights"));

    // Only the next request is refused. The first tap on row 2 therefore changes nothing, the
    // second places the fox in junior slot 0 and the third takes it out again.
    server().refuse(MsgId::RequestExtraJuniorFormation);
    tapPartner(2);
    EXPECT_FALSE(fireAndFurHolds());
    tapPartner(2);
    EXPECT_EQ(player().getJuniorID(0, 0), bestFox);
    EXPECT_TRUE(tellsSoon("Bond gained: Fire and Fur"));
    tapPartner(2);
    EXPECT_EQ(player().getJuniorID(0, 0), 0U);
    EXPECT_TRUE(tellsSoon("Bond lost: Fire and Fur"));

    // The last slot, filled and then given another hero of the same series.
    const Vec2 lastSlot{572, 213};
    tap(lastSlot);
    // The slot is empty at this point, so there is nobody to remove.
    EXPECT_FALSE(seesText("Remove"));
    tapInGrid(bestFox);
    tap(lastSlot);
    tapInGrid(bestFox + 1);
    EXPECT_EQ(player().getJuniorID(0, 9), bestFox + 1);
    EXPECT_TRUE(fireAndFurHolds());

    tap({68, 705});
    // With one fox in the last slot, the other is not offered for the first slot either.
    EXPECT_FALSE(isListed(bestFox));
    back();
    tap(lastSlot);
    tapText("Remove");
    tapText("OK");
    EXPECT_EQ(player().getJuniorFormation(0), JuniorFormation{});
    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Formation);
}

TEST_F(FormationTest, AQuickSwipeTurnsOneSlotAndASlowOneToTheNearest) {
    // Each swipe starts from the slot the one before it ended on, so the order matters. From slot
    // 0, the quick -30 goes back one to 3 and the quick 480 goes on only one, to 0. The slow ones
    // go by distance: 60 stays at 0, 200 reaches 1, 450 moves two to 3, and -230 goes back to 2.
    const struct {
        float distance;
        float seconds;
        int slot;
    } swipes[]{{-30, 0.1f, 3}, {480, 0.1f, 0}, {60, 1, 0}, {200, 1, 1}, {450, 1, 3}, {-230, 1, 2}};
    openFormation();
    for (const auto& swipe : swipes) {
        // A swipe to the right starts at the left and the other way round, which leaves room for
        // its length: 80 + 480 ends at 560, and 480 - 230 at 250.
        const Vec2 from{swipe.distance > 0 ? 80.0f : 480.0f, 560};
        drag(from, from + Vec2{swipe.distance, 0}, swipe.seconds);
        wait(0.5f);
        EXPECT_EQ(screen().getSelectedSlot(), swipe.slot) << swipe.distance;
        EXPECT_TRUE(seesText(nameOf(player().getCurFormation()[swipe.slot])));
        EXPECT_TRUE(seesPicture("ChangeHeroBtn.png"));
    }

    // At this level the fetter button must not open the fetter view.
    player().setLvl(9);
    tapPicture("FetterBtnFont_BG.png");
    EXPECT_FALSE(seesPicture("Fetter_InfoTitle.png"));
}

TEST_F(FormationTest, TheServerMaySwitchTheFormationOrRefuseTo) {
    // A refused switch brings a message and leaves the current formation at index 0.
    server().push(MSG_RESP_CUR_HERO_FORMATION{{}, MSG_RESP_CUR_HERO_FORMATION::kRefused});
    runFrames(3);
    EXPECT_TRUE(seesText("could not"));
    EXPECT_EQ(player().getCurHeroFormation(), 0);
    back();

    // An empty formation, whose first slot is then filled.
    openFormation();
    EXPECT_TRUE(seesPicture("PetDisplayIcon_27.png"));
    // The name is kept and seen on the screen before the switch; without that, its absence
    // afterwards would prove nothing.
    const std::string formerName = nameOf(player().getCurFormation()[0]);
    ASSERT_TRUE(seesText(formerName));
    back();
    server().push(MSG_RESP_CUR_HERO_FORMATION{{}, 2});
    runFrames(3);
    back();
    openFormation();
    // The tables and icons of the empty slots are bare, not those of the team shown before, and the panel
    // names nobody.
    EXPECT_FALSE(seesPicture("PetDisplayIcon_27.png"));
    EXPECT_TRUE(seesPicture("AddHero_BG.png"));
    EXPECT_FALSE(seesText(formerName));
    tapSlotIcon(0);
    const uint32_t hero = order().front();
    changeTo(hero);
    wait(2);
    // The hero must be in the first slot of formation 2 with the other slots still empty, so the
    // change went to the formation the server switched to.
    EXPECT_EQ(player().getFormation(2), Formation{hero});
    EXPECT_FALSE(overlay().isShieldShown());
}

}  // namespace

TEST_F(FormationTest, TheComparisonStandsWhereItsLayoutSays) {
    const uint32_t unicorn = receiveHero(kUnicorn, 50);
    const uint32_t current = player().getCurFormation()[1];
    openFormation();
    tapSlotIcon(1);
    tapInGrid(unicorn);
    const Node* popup = popups().find(PopupKind::HeroComparison);
    ASSERT_TRUE(popup && popup->isVisible());

    const HeroValueManager& values = *HeroValueManager::Instance();
    const T_HeroInfo& kind = findOwnedHero(current)->kind;
    const CStaticDB& tables = *CStaticDB::Instance();
    const auto* panel = findChild<ComparisonPanel>(popup);  // the current hero's, built first
    ASSERT_NE(panel, nullptr);
    // Each panel is 631 x 304, centred at (320, 695) and (320, 375), its ground in two mirrored halves.
    EXPECT_EQ(panel->getPosition(), (Vec2{320, 695}));
    EXPECT_EQ(panel->getContentSize(), (Size{631, 304}));
    EXPECT_EQ(panel->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    expectPlaced(
        panel,
        {{"changeHero_BG.png", {160, 152}},
         {"change_TitleFont_1.png", {308, 280}},
         {"HeroFrame_lucency.png", {67, 209}},
         {"icon_Lv.png", {238, 225}, 0.8f},
         {"change_AttibuteBG.png", {470, 241}},
         {textOf(texts::kSpeed), {470, 180}, 1, FontStyle::Text22},
         {std::to_string(values.getHeroHpSelf(current)), {512, 241}, 1, FontStyle::Number26},
         {"FightIconBG.png", {320, 190}, 0.8f},
         {"FriendsIcons_Fight.png", {240, 190}},
         {std::to_string(values.getHeroFightSelf(current)), {262, 190}, 1, FontStyle::Number30},
         {textOf(tables.getSkillInfo(kind.ActiveSklID)->description), {126, 133}, 1, FontStyle::Text20},
         {textOf(texts::kSkillRounds), {534, 133}, 1, FontStyle::Text18}});
    EXPECT_EQ(findLabel<CJXLabelFont>(panel, textOf(texts::kSkillRounds))->getColor(), colors::kWhite);
    // The ball's picture depends on the hero's attribute, so it is found by the start of its name,
    // and only its place is checked.
    const auto attribute = std::ranges::find_if(panel->getChildren(), [](const Node* child) {
        return child->getPictureName().starts_with("AttributeIconBall_");
    });
    ASSERT_NE(attribute, panel->getChildren().end());
    EXPECT_EQ((*attribute)->getPosition(), (Vec2{35, 240}));
    expectPlaced(popup,
                 {{"ArrowIcon.png", {120, 520}}, {"btn_5.png", {200, 150}}, {"btn_6.png", {440, 150}}});
    EXPECT_EQ(captionOf(dynamic_cast<const CJXButton*>(findPlaced(popup, "btn_6.png")))->getPosition(),
              (Vec2{2, 1}));
    // The candidate's arrows stand on the value plates.
    const Node* arrow = findPlaced(popup, "HeroAttup.png");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(showsPicture(arrow->getParent(), "change_NumberBG.png"));
    EXPECT_EQ(arrow->getPosition(), (Vec2{108, 16}));
}

TEST_F(FormationTest, TheSortMenuStandsWhereItsLayoutSays) {
    openFormation();
    tapPicture("ChangeHeroBtn.png");
    waitMenu(MenuState::HeroList);
    tapText("Sort");
    const Node* popup = popups().find(PopupKind::SortMenu);
    ASSERT_TRUE(popup && popup->isVisible());
    expectPlaced(popup, {{"announcement_BG.png", {320, 500}, 2},
                         {"SortBtn_BG.png", {146, 145}, 0.5f},
                         {"sorting_title.png", {143, 228}, 0.5f},
                         {"btn_6.png", {84, 40}, 0.5f},
                         {"btn_19.png", {214, 40}, 0.5f}});
    const Node* background = findPlaced(popup, "announcement_BG.png");
    // The list sorts by quality: that key is marked, the first one was unmarked, the rest are as built.
    for (int key = 0; key < 8; ++key) {
        SCOPED_TRACE(key);
        const auto* button = dynamic_cast<const CJXButton*>(background->getChildByTag(key));
        ASSERT_NE(button, nullptr);
        // The eight keys stand in two rows of four: key 5 is second in the lower row, at x = 48 +
        // 63.5 = 111.5 and y = 171.5 - 58 = 113.5. These are the background's units; it is drawn
        // at scale 2, so its buttons are halved to come out at their normal size.
        EXPECT_EQ(button->getPosition(), (Vec2{48 + 63.5f * static_cast<float>(key % 4),
                                               171.5f - 58 * static_cast<float>(key / 4)}));
        EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
        const Rgb expected = key == 2 ? Rgb{0, 232, 131} : key == 0 ? colors::kWhite : Rgb{225, 225, 225};
        EXPECT_EQ(captionOf(button)->getColor(), expected);
    }
}

TEST_F(FormationTest, AFightersMarkShowsAtItsOwnSizeOnItsGreyedIcon) {
    openFormation();
    tapSlotIcon(1);
    wait(1);
    for (const std::string_view picture : {"InTeamIcon.png", "FormationTargetIcon.png"}) {
        SCOPED_TRACE(picture);
        const Node* mark = findPlaced(shownList(&list()), picture);
        ASSERT_NE(mark, nullptr);
        // This is the mark's own factor and leaves out any scale of the icon that holds it. The
        // grey is read from that parent, as the mark is a child of the icon.
        EXPECT_FLOAT_EQ(mark->getScaleX(), 1);
        EXPECT_EQ(mark->getParent()->getColor(), (Rgb{128, 128, 128}));
    }
}
