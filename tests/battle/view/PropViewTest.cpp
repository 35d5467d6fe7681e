/*
 * Checks how a destructible prop in the arena answers to blows: its HP, the picture of its damage
 * stage, its opacity and its removal. Each test first loads a row of the prop table that describes
 * a block of 90 HP, then has BTPropUIMg create the prop from it, and strikes it through setHp.
 */
#include "battle/view/BTPropUIMg.h"
#include "battle/view/actors/BTPropUI.h"
#include "data/tables/CStaticDB.h"
#include "tests/battle/view/BattleViewTest.h"
#include "tests/data/tables/TableText.h"

namespace {

// The row's id and the placed object's id are separate keys that happen to be equal here: the
// first finds the table row, the second finds the prop in BTPropUIMg.
constexpr uint32_t kObjectId = 900;
constexpr uint16_t kBaseId = 900;

class PropViewTest : public BattleViewTest {
protected:
    /// A block of 90 HP.
    static BTPropUI& placeBlock(PropResource resource, const std::string& pictures) {
        // The row must be loaded before the prop is created, since kBaseId refers to it. The
        // columns not named here are left to tableRow.
        CStaticDB::Instance()->loadText(E_StaticDB_Type::Prop,
                                        tableRow({{0, std::to_string(kBaseId)},
                                                  {2, "100"},
                                                  {3, "3"},
                                                  {12, "90"},
                                                  {26, std::to_string(codeOf(resource))},
                                                  {27, pictures}}));
        return *BTPropUIMg::Instance()->createPropUI({kObjectId, kBaseId, {100, 500}});
    }
};

TEST_F(PropViewTest, ABlowAdvancesTheDamageStageAndTheLastRemovesTheProp) {
    BTPropUI& block = placeBlock(PropResource::Sprite, "Crate_0.png,Crate_1.png,Crate_2.png");
    // The same child is read throughout, so a change of stage must give this node a new picture
    // rather than put another node in its place.
    const Node& picture = *block.getChildren().front();
    const auto after = [&](int32_t value, HpChange change) {
        block.setHp(value, change, {});
        return picture.getPictureName();
    };
    // The stages begin at 60 and 30 HP.
    EXPECT_EQ(after(29, HpChange::Subtract), "Crate_0.png");
    EXPECT_EQ(after(1, HpChange::Subtract), "Crate_1.png");
    after(500, HpChange::Add);
    // Healing stops at the full 90 HP, though 60 + 500 would be far more.
    EXPECT_EQ(block.getHp(), 90);
    after(45, HpChange::Set);
    // 45 - 15 is exactly 30, the bound of the last stage.
    EXPECT_EQ(after(15, HpChange::Subtract), "Crate_2.png");

    // Opacity is set by kind: a call for traps leaves this block alone, and a call for blocks
    // reaches it.
    block.SetPropOpacity(PropKind::Trap, 120);
    EXPECT_EQ(picture.getOpacity(), kOpaque);
    block.SetPropOpacity(PropKind::Block, 120);
    EXPECT_EQ(picture.getOpacity(), 120);

    // One more than the 30 HP left, so the blow overshoots zero and must still remove the prop.
    block.setHp(31, HpChange::Subtract, {});
    EXPECT_EQ(block.getParent(), nullptr);
    EXPECT_EQ(BTPropUIMg::Instance()->getPropUI(kObjectId), nullptr);
}

TEST_F(PropViewTest, ABlowPastSeveralStagesShowsTheLastOfThem) {
    BTPropUI& crate = placeBlock(PropResource::Sprite, "Crate_0.png,Crate_1.png,Crate_2.png");
    const Node& picture = *crate.getChildren().front();
    // 90 - 80 leaves 10, below both 60 and 30, so the picture skips Crate_1. The next blow leaves
    // 5 and finds no further stage to go to.
    crate.setHp(80, HpChange::Subtract, {});
    EXPECT_EQ(picture.getPictureName(), "Crate_2.png");
    crate.setHp(5, HpChange::Subtract, {});
    EXPECT_EQ(picture.getPictureName(), "Crate_2.png");
}

TEST_F(PropViewTest, APropWithoutASpriteTakesDamage) {
    BTPropUI& block = placeBlock(PropResource::Armature, "SceneProp_1,SceneProp_1");
    block.setHp(60, HpChange::Subtract, {});
    // Lets whatever the blow set off on the armature run for a while, before the HP are read.
    wait(2);
    EXPECT_EQ(block.getHp(), 30);
}

}  // namespace
