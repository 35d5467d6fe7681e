/*
 * Builds small scenes, takes a screenshot and compares single pixels with colours worked out by
 * hand. SetUp writes the picture, sheet and bitmap font that the tests draw from, so tile edges
 * and glyph sizes are known to the pixel. shoot() stores the screen in m_shot and at() reads from
 * it, so a change to the scene shows only after another shoot(). Other tests check measured text
 * sizes, the log, or what the caches still hold.
 */
#include "engine/scene/MotionStreak.h"
#include "engine/scene/RenderTexture.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace colors;
using testing::ElementsAre;
using testing::HasSubstr;

// Allows a summed difference of 6 over red, green and blue, which absorbs rounding in blending;
// alpha is not compared.
MATCHER_P(Shows, color, testing::PrintToString(color)) {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

class DrawingTest : public EngineTest {
protected:
    // "tiles.png" is 40 x 40: red and green above, blue and white below.
    void SetUp() override {
        EngineTest::SetUp();
        Image tiles = Image::filled(40, 40, {});
        for (size_t index = 0; index < tiles.pixels.size(); ++index) {
            const std::array kTiles{kRed, kGreen, kBlue, kWhite};
            // 800 pixels are 20 rows of 40, so the first term picks the upper or lower pair and
            // the second the left or right tile. Index 1230 gives 1 * 2 + 30 / 20 = 3, white.
            tiles.pixels[index] = kTiles[index / 800 * 2 + index % 40 / 20].withAlpha(kOpaque);
        }
        ASSERT_TRUE(tiles.savePng(m_folder.path() + "tiles.png"));
        writeFile("tiles.sheet",
                  "# two tiles\npicture tiles.png\nframe 0 0 20 20 red\nframe 20 0 20 20 a green\n");
        // Every glyph advances by 10. Glyph 97, the letter a, is cut from the white tile and sits
        // 10 below the top of its 20 high line; glyph 33521, 英, is cut from the red tile and
        // starts at the top. The space has no picture.
        writeFile("tiles.fnt",
                  "picture tiles.png\nline-height 20\nglyph 32 0 0 0 0 0 0 10\n"
                  "glyph 97 25 25 10 10 0 10 10\nglyph 33521 5 5 10 10 0 0 10\n");
    }

    void shoot() { m_shot = Director::takeScreenshot(); }
    // Images store their top row first while the scene counts y upwards, so the row is turned
    // round here and tests can use scene coordinates.
    Rgba at(int x, int y) const { return m_shot.at(x, m_shot.height - 1 - y); }

    Image m_shot;
};

TEST_F(DrawingTest, SpriteIsUprightAboutItsCentreAndFlipsAndTurns) {
    // The sprites are 40 wide and centred 50 apart, which leaves black gaps of 10: the first
    // covers x 0 to 39, and x 40 is already background.
    scene()->addChildAt(Sprite::create("tiles.png"), {20, 20});
    scene()->addChildAt(Sprite::create("tiles.png"), {70, 20})->setFlippedX(true);
    scene()->addChildAt(Sprite::create("tiles.png"), {120, 20})->setRotation(90);
    scene()->addChildAt(Sprite::create("tiles.png"), {170, 20})->setTurn(180);
    shoot();
    EXPECT_THAT(at(0, 39), Shows(kRed));
    EXPECT_THAT(at(39, 0), Shows(kWhite));
    EXPECT_THAT(at(40, 0), Shows(kBlack));
    EXPECT_THAT(at(60, 30), Shows(kGreen));
    EXPECT_THAT(at(110, 30), Shows(kBlue));
    EXPECT_THAT(at(160, 30), Shows(kGreen));
    // All four sprites share one texture and so have to go out in a single draw call, whatever
    // their flips and turns.
    EXPECT_EQ(Display::getDrawCallCount(), 1);
}

TEST_F(DrawingTest, BlendsInZOrderWithoutCascading) {
    ASSERT_TRUE(SpriteFrameCache::addSheet("tiles.sheet"));
    // The half transparent parent shows whether its alpha reaches the children: the red sprite at
    // (10, 10) must stay full red. The one at z -1 lies under the veil and mixes to (127, 0, 128),
    // and the additive green keeps the veil's 128 of blue.
    Node* veil = scene()->addChild(ColorLayer::create(kBlue.withAlpha(128), Size{100, 100}));
    veil->addChildAt(Sprite::createWithFrameName("red"), {10, 10});
    veil->addChildAt(Sprite::createWithFrameName("red"), {40, 10}, -1);
    veil->addChildAt(Sprite::createWithFrameName("a green"), {70, 10})->setBlend(Blend::Additive);
    veil->addChild(ColorLayer::create(kWhite.withAlpha(kOpaque)))->setVisible(false);
    shoot();
    EXPECT_THAT(at(10, 10), Shows(kRed));
    EXPECT_THAT(at(40, 10), Shows(Rgb{127, 0, 128}));
    EXPECT_THAT(at(70, 10), Shows(Rgb{0, 255, 128}));
}

TEST_F(DrawingTest, NestedClipsIntersectInALetterboxedWindow) {
    // The display is started again to get a window of another shape than the design. The square
    // design of 200 is drawn at half size between black bars 50 wide, so window x 60 is design x
    // (60 - 50) * 2 = 20.
    Director::shutDown();
    start({200, 100});
    Display::setDesignSize(kWindow);
    scene()->addChild(ColorLayer::create(kBlue.withAlpha(kOpaque), Size{999, 999}));
    scene()
        ->addChild(ClipNode::create(Rect{0, 0, 100, 40}))
        ->addChild(ClipNode::create(Rect{20, 0, 200, 200}))
        ->addChild(ColorLayer::create(kRed.withAlpha(kOpaque)));
    shoot();
    EXPECT_THAT(at(60, 19), Shows(kRed));
    // These points lie just past the left, upper and right edges of the shared area, x 20 to 100
    // and y 0 to 40 in the design.
    for (const auto& outside : {at(59, 19), at(60, 20), at(100, 0)}) EXPECT_THAT(outside, Shows(kBlue));
    EXPECT_THAT(at(150, 0), Shows(kBlack));
    // Window positions count y from the top: 80 of 100 down leaves 20, which is 40 in the design.
    EXPECT_THAT(Display::toDesign({60, 80}), IsAt(20, 40));
}

TEST_F(DrawingTest, NineSliceKeepsItsCornersAndBarShowsItsShare) {
    Image rimmed = Image::filled(9, 9, kBlue.withAlpha(kOpaque));
    // The first nine pixels are the top row. Stretched to 100 x 100 the rim must stay one pixel
    // high, so y 199 is red and y 198 blue.
    std::fill_n(rimmed.pixels.begin(), 9, kRed.withAlpha(kOpaque));
    scene()->addChildAt(NineSlice::create(Texture::create(rimmed)), {50, 150})->setContentSize({100, 100});
    // 75 percent of 40 is 30 columns, so x 29 is the last one drawn. The other bar keeps its top
    // 10 rows, y 30 to 39.
    scene()->addChildAt(ProgressBar::create("tiles.png"), {20, 20})->setPercentage(75);
    ProgressBar* falling = scene()->addChildAt(ProgressBar::create("tiles.png"), {120, 20});
    falling->setFillsFrom(ProgressBar::From::Top);
    falling->setPercentage(25);
    shoot();
    EXPECT_THAT(at(99, 199), Shows(kRed));
    EXPECT_THAT(at(99, 198), Shows(kBlue));
    EXPECT_THAT(at(19, 30), Shows(kRed));
    EXPECT_THAT(at(29, 30), Shows(kGreen));
    EXPECT_THAT(at(30, 30), Shows(kBlack));
    EXPECT_THAT(at(110, 30), Shows(kRed));
    EXPECT_THAT(at(110, 29), Shows(kBlack));
}

TEST_F(DrawingTest, DetachedSpriteCutsAHoleInARenderTexture) {
    scene()->addChild(ColorLayer::create(kWhite.withAlpha(kOpaque)));
    RenderTexture* dim = scene()->addChildAt(RenderTexture::create(kWindow), kWindow.center());
    Sprite* hole = Sprite::create("tiles.png");
    hole->setBlend(Blend::Erase);
    for (const Vec2 place : {Vec2{150, 150}, Vec2{30, 30}}) {
        // Clearing in each pass closes the hole of the pass before; without it (150, 150) would
        // still be white at the end.
        dim->clear(kBlack.withAlpha(128));
        hole->setPosition(place);
        dim->paint(hole);
        shoot();
    }
    EXPECT_THAT(at(30, 30), Shows(kWhite));
    EXPECT_THAT(at(150, 150), Shows(Rgb{127, 127, 127}));

    // From here at() reads the render texture itself, whose alpha shows the hole directly.
    m_shot = dim->toImage();
    EXPECT_EQ(at(30, 30).a, 0);
    EXPECT_EQ(at(150, 150).a, 128);
}

TEST_F(DrawingTest, ShakenGridDistortsUntilItIsRemoved) {
    GridNode* grid = scene()->addChild(GridNode::create());
    grid->addChildAt(Sprite::create("tiles.png"), {50, 150});
    const Image calm = Director::takeScreenshot();
    grid->run(act::sequence(act::shakeGrid(1, 16, 16, 3), act::removeGrid()));
    play(0.5f);
    shoot();
    // This is the middle of the red tile, 10 pixels from its edges, so it stays red under a small
    // shift while the picture as a whole must differ.
    EXPECT_THAT(at(40, 160), Shows(kRed));
    EXPECT_FALSE(m_shot.pixels == calm.pixels);
    play(0.5f);
    // The sequence ends after one second with removeGrid(), and then the picture has to match the
    // calm one exactly.
    EXPECT_TRUE(Director::takeScreenshot().pixels == calm.pixels);
}

TEST_F(DrawingTest, StreakTrailsItsNodeAndFades) {
    Node* streak = scene()->addChild(MotionStreak::create(0.4f, 3.0f, 6.0f, kRed, nullptr));
    // A frame passes before each move, so the streak gets separate points of different age. The
    // pixel at (25, 25) lies between the origin and the first place and must stay black: the trail
    // may not begin at the origin.
    for (const int x : {50, 100, 150}) {
        play(kFrame);
        streak->setPosition({x, 50});
    }
    play(kFrame);
    shoot();
    // The newer end is brighter than the older one. The trail runs along y 50 and is 6 wide, so y
    // 52 is lit and y 54 is not.
    EXPECT_GT(at(140, 52).r, at(60, 52).r);
    EXPECT_GT(at(60, 52).r, 200);
    EXPECT_THAT(at(140, 54), Shows(kBlack));
    EXPECT_THAT(at(25, 25), Shows(kBlack));
    // Longer than the 0.4 seconds in which the streak fades.
    play(0.5f);
    shoot();
    EXPECT_THAT(at(140, 52), Shows(kBlack));
}

TEST_F(DrawingTest, LabelsWrapAtSpacesBetweenIdeographsAndInsideLongWords) {
    // At 10 a character, four fit into the width of 45. Nine letters therefore take three lines,
    // spaces at a break add no width or line, and an empty line still counts 20. Characters
    // without a glyph and broken UTF-8 take no room, so the last text is as wide as its one
    // letter.
    const std::pair<const char*, Size> cases[] = {
        {"", {0, 0}},           {"aa a", {40, 20}},   {"aa  aa", {20, 40}},   {"aaaaaaaaa", {40, 60}},
        {"a 英英英", {40, 40}}, {"a\n\na", {10, 60}}, {"aaaa \na", {40, 40}}, {"a?\xff\xe8", {10, 20}},
    };
    for (const auto& [text, size] : cases) {
        BitmapLabel* label = BitmapLabel::create(text, "tiles.fnt");
        label->setBox({45, 0});
        EXPECT_EQ(Rect({}, label->getTextSize()), Rect({}, size)) << text;
    }
}

TEST_F(DrawingTest, BitmapLabelAlignsInItsBoxAndTintsItsGlyphSprites) {
    // The line is 30 wide and ends at the right edge of the box, so its glyphs start at x 70, 80
    // and 90, in the lowest 20 rows.
    BitmapLabel* label = scene()->addChildAt(BitmapLabel::create("英aa", "tiles.fnt"), {50, 50});
    label->setBox({100, 100});
    label->setHorizontalAlignment(HAlign::Right);
    label->setVerticalAlignment(VAlign::Bottom);
    // Even a move of no duration needs the frame played below to take effect; it lifts only the
    // last glyph, from y 5 to y 55.
    label->getGlyph(2)->run(act::moveBy(0, {0, 50}));
    label->setColor(kYellow);
    play(kFrame);
    shoot();
    // Tinting multiplies: yellow leaves the red glyph red and turns the white ones yellow.
    EXPECT_THAT(at(75, 15), Shows(kRed));
    EXPECT_THAT(at(85, 5), Shows(kYellow));
    EXPECT_THAT(at(95, 5), Shows(kBlack));
    EXPECT_THAT(at(95, 55), Shows(kYellow));
    EXPECT_EQ(label->getGlyph(3), nullptr);
}

TEST_F(DrawingTest, OutlineLabelFillsTheSizeItMeasured) {
    Label* label = scene()->addChildAt(OutlineLabel::create("", "default", 24), kWindow.center());
    // The label is drawn once while empty, so the text set afterwards must replace a picture
    // already made.
    label->setColor(kGreen);
    shoot();
    label->setString("Hero wins 英雄");
    shoot();

    std::vector<int> inkedColumns;
    for (int x = 0; x < m_shot.width; ++x) {
        for (int y = 0; y < m_shot.height; ++y) {
            // Columns are added from left to right, so the first and last entries are the edges of
            // the ink. Repeated columns do no harm.
            if (at(x, y).g > 128 && at(x, y).r == 0) inkedColumns.push_back(x);
        }
    }
    ASSERT_FALSE(inkedColumns.empty());
    EXPECT_NEAR(inkedColumns.front(), label->getBoundingBox().minX(), 4);
    EXPECT_NEAR(inkedColumns.back(), label->getBoundingBox().maxX(), 4);
}

TEST_F(DrawingTest, AMissingTypefaceIsLoggedOnceAndDrawsInTheDefaultOne) {
    // Two sizes ask for the same missing face twice, yet the log may name it only once.
    for (const float size : {20.0f, 30.0f}) {
        scene()->addChildAt(OutlineLabel::create("Hero", "Absent", size), kWindow.center())->setColor(kGreen);
    }
    shoot();
    int inked = 0;
    for (int x = 0; x < m_shot.width; ++x) {
        for (int y = 0; y < m_shot.height; ++y) inked += at(x, y).g > 128 && at(x, y).r == 0;
    }
    EXPECT_GT(inked, 100);
    EXPECT_THAT(m_log, ElementsAre("missing content: fonts/Absent.ttf"));
}

TEST_F(DrawingTest, ACharacterThatAFaceLacksIsDrawnInTheDefaultOne) {
    // The packed faces hold only the letters of the game's texts, which a player's typing may leave.
    constexpr float kSize = 24;
    const auto add = [&](std::string_view text, std::string_view face, float y) {
        Label* label = scene()->addChildAt(OutlineLabel::create(std::string(text), face, kSize), {80, y});
        label->setColor(kGreen);
        return label;
    };
    const Label* borrowed = add("Ж", "ArialRoundedMTBold", 25);
    const Label* plain = add("Ж", "default", 75);
    const Label* mixed = add("xЖ", "ArialRoundedMTBold", 125);
    const Label* own = add("x", "ArialRoundedMTBold", 175);
    shoot();
    // Borrowing a single character is not an error and leaves no line in the log, unlike a missing
    // typeface.
    EXPECT_TRUE(m_log.empty());

    const auto inkBetween = [&](int from, int to) {
        int inked = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < m_shot.width; ++x) inked += at(x, y).g > 128 && at(x, y).r == 0;
        }
        return inked;
    };
    // Each label in a band of its own.
    const auto inkOf = [&](int label) { return inkBetween(50 * label, 50 * label + 50); };
    EXPECT_FLOAT_EQ(borrowed->getBoundingBox().size.width, plain->getBoundingBox().size.width);
    EXPECT_NEAR(inkOf(0), inkOf(1), 4);
    EXPECT_NEAR(mixed->getBoundingBox().size.width,
                own->getBoundingBox().size.width + plain->getBoundingBox().size.width, 1);
    // The mixed text must hold the ink of both its parts, which shows that x kept its own face and
    // only the other character was borrowed.
    EXPECT_NEAR(inkOf(2), inkOf(3) + inkOf(1), 6);
}

TEST_F(DrawingTest, BadFilesLogOneLineEachAndDrawNothing) {
    writeFile("junk.png", "no picture");
    // The first 40 bytes hold the PNG signature and the header with the dimensions, so this file
    // is still a PNG at first sight but lacks its pixels.
    writeFile("cut.png", Files::read("tiles.png")->substr(0, 40));
    writeFile("junk.sheet", "picture tiles.png\nframe 0 0 20 20 good\nframe 0 0 x 20 bad\n");
    writeFile("junk.fnt", "line-height 20\n");
    // The second round repeats each failure, and the log below must not grow by it.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(Sprite::create("absent.png"), nullptr);
        EXPECT_EQ(Sprite::create("junk.png"), nullptr);
        scene()->addChild(BitmapLabel::create("a", "junk.fnt"));
        scene()->addChild(Sprite::create("cut.png"));
        shoot();
    }
    // One bad line refuses the whole sheet: the valid frame before it must not be found either.
    EXPECT_FALSE(SpriteFrameCache::addSheet("junk.sheet"));
    EXPECT_EQ(SpriteFrameCache::find("good"), nullptr);
    EXPECT_EQ(Display::getDrawCallCount(), 0);
    EXPECT_THAT(m_log,
                ElementsAre("missing content: absent.png", HasSubstr("junk.png"), HasSubstr("junk.fnt"),
                            HasSubstr("cut.png"), HasSubstr("junk.sheet, line 3")));
}

TEST_F(DrawingTest, SearchPathPutFirstBeatsTheCache) {
    const Texture* packaged = TextureCache::load("tiles.png");
    EXPECT_EQ(TextureCache::load("tiles.png"), packaged);
    const TemporaryFolder patch;
    ASSERT_TRUE(Image::filled(3, 5, {}).savePng(patch.path() + "tiles.png"));
    Files::putSearchPathFirst(patch.path());
    // The name is already cached as the 40 x 40 picture, so the new size shows that the changed
    // search path is respected.
    EXPECT_EQ(TextureCache::load("tiles.png")->getSize(), Size(3, 5));
}

TEST_F(DrawingTest, SpriteOutlivesItsSheetAndItsDisplay) {
    SpriteFrameCache::addSheet("tiles.sheet");
    // The handle keeps the sprite alive through the removal of its sheet and the shutdown of the
    // display.
    const Handle<Sprite> kept = scene()->addChild(Sprite::createWithFrameName("red"));
    SpriteFrameCache::removeSheet("tiles.sheet");
    EXPECT_EQ(SpriteFrameCache::find("red"), nullptr);
    shoot();

    Director::shutDown();
    start();
    scene()->addChild(kept);
    shoot();
    // The frame is 20 wide and centred on the origin, so (5, 5) lies inside it, now drawn by the
    // new display.
    EXPECT_THAT(at(5, 5), Shows(kRed));
}

}  // namespace
}  // namespace engine
