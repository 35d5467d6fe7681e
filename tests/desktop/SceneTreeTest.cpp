#include "desktop/SceneTree.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "ui/Kit.h"

namespace {

using SceneTreeTest = HomeTest;  // where the common pictures are loaded

TEST_F(SceneTreeTest, ANodeShowsItsPlaceItsLookAndItsFontUnderItsParent) {
    Handle<Node> panel{Node::create()};
    panel->setTag(12);
    addPicture(panel.get(), "Frame.png", {300, 30}, {.scale = 0.8, .z = 2});
    addLabel(panel.get(), FontStyle::Number24, "12/30", {40, -5.5f}, {.tag = 4});
    addLabel(panel.get(), FontStyle::Outline24, TextId{40407}, {0, 2}, {.hidden = true});

    const std::string tree = desktop::describeTree(*panel);
    // Children in the order they are drawn: the picture's z of 2 puts it last.
    EXPECT_EQ(tree.substr(0, tree.find('\n')), "Node #12 at (0, 0) anchor (0, 0) size 0x0");
    // A label's anchor acts on the text inside, which is listed under it.
    const size_t label =
        tree.find("\n  CJXLabelFont #4 at (40, -5.5) anchor (0, 0) size 0x0 style 55 size 24");
    const size_t hidden = tree.find("hidden style 5 size 28.8 text-id 40407");
    const size_t picture = tree.find("\n  Sprite z 2 at (300, 30) anchor (0.5, 0.5) scale 0.8");
    ASSERT_NE(label, std::string::npos) << tree;
    ASSERT_NE(hidden, std::string::npos) << tree;
    ASSERT_NE(picture, std::string::npos) << tree;
    EXPECT_LT(label, hidden);
    EXPECT_LT(hidden, picture);
    EXPECT_NE(tree.find("\n    BitmapLabel at (0, 0) anchor (0.5, 0.5) scale 0.75", label), std::string::npos)
        << tree;
    EXPECT_NE(tree.find("picture \"Frame.png\"", picture), std::string::npos) << tree;
    // The hidden label's own inside is left out unless asked for; a bitmap text's characters always are.
    EXPECT_EQ(tree.find("OutlineLabel"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("\n      "), std::string::npos) << tree;
    const std::string everything = desktop::describeTree(*panel, desktop::HiddenNodes::Expanded);
    EXPECT_NE(everything.find("OutlineLabel at (0, 0) anchor (0.5, 0.5)"), std::string::npos) << everything;
    EXPECT_NE(everything.find("size 28.8 typeface"), std::string::npos) << everything;
}

// A text shrunk to its widest width, or scaled, is dumped at the size it is drawn, as the placement tables
// check it.
TEST_F(SceneTreeTest, ALabelShowsTheSizeThatItIsDrawnAt) {
    Handle<Node> panel{Node::create()};
    const std::string_view longText = "A text far too long for the room it has";
    const CJXLabelFont* shrunk =
        addLabel(panel.get(), FontStyle::Text24, longText, {}, {.maxWidth = 40, .tag = 1});
    addLabel(panel.get(), FontStyle::Number24, "12", {0, 30}, {.scale = 0.5, .tag = 2});
    const float drawn = shrunk->getDrawnFontSize();
    EXPECT_LE(shrunk->getShownSize().width, 40);
    ASSERT_LT(drawn, 8);

    const std::string tree = desktop::describeTree(*panel);
    EXPECT_NE(tree.find("CJXLabelFont #1 at (0, 0) anchor (0, 0) size 0x0 style 39 size " +
                        engine::traitNumber(drawn) + '\n'),
              std::string::npos)
        << tree;
    EXPECT_NE(tree.find("CJXLabelFont #2 at (0, 30) anchor (0, 0) size 0x0 style 55 size 12\n"),
              std::string::npos)
        << tree;
    expectPlaced(panel.get(), {{.what = longText, .at = {}, .style = FontStyle::Text24, .fontSize = drawn},
                               {.what = "12", .at = {0, 30}, .style = FontStyle::Number24, .fontSize = 12}});
}

// What the game puts on an outline text is listed; a bitmap text's characters, sprites once one is tinted,
// are not.
TEST_F(SceneTreeTest, AnOutlineTextListsWhatItHoldsAndABitmapTextNotItsCharacters) {
    Handle<Node> panel{Node::create()};
    Node* outline = panel->addChild(OutlineLabel::create("Name", kOutlineTypeface, 20));
    addPicture(outline, "Frame.png", {10, 0});
    addLabel(panel.get(), FontStyle::Number24, "12", {})->getChildOfBMFont(0)->setColor(colors::kGold);

    const std::string tree = desktop::describeTree(*panel);
    const size_t text = tree.find("\n  OutlineLabel at (0, 0)");
    ASSERT_NE(text, std::string::npos) << tree;
    EXPECT_EQ(tree.find("\n    Sprite at (10, 0)"), tree.find('\n', text + 1)) << tree;
    EXPECT_NE(tree.find("\n    BitmapLabel"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("\n      "), std::string::npos) << tree;
}

}  // namespace
