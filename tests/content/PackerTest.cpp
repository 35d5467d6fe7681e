/*
 * Checks the content packer from its manifest language to the pixels on the screen. The simpler
 * tests expand names, paint pictures, trace outlines or write a typeface in memory and examine the
 * result. Those on PackerTest write a source folder, pack it, and look at the mistakes and the
 * files reported, or load the result with the engine and take a screenshot. A test may pack
 * several times into the same output, and each run then starts from what the last one left there.
 */
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

#include "content/packer/ContactSheet.h"
#include "content/packer/Package.h"
#include "content/packer/make/Tracing.h"
#include "content/packer/make/TrueType.h"
#include "content/packer/paint/Lettering.h"
#include "content/packer/paint/Picture.h"
#include "content/packer/source/Expansion.h"
#include "content/packer/source/Mistake.h"
#include "content/packer/source/Text.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ParticleEmitter.h"
#include "tests/engine/EngineTest.h"

// Pango and fontconfig keep their caches until the process ends.
extern "C" const char* __asan_default_options() {
    // The AddressSanitizer runtime calls this function by its name as it starts. Leaks go
    // unreported for the whole process; its other checks stay on.
    return "detect_leaks=0";
}

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Packs a content folder of the test's own, where the engine finds the result.
class PackerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine looks in the output folder first, so tests can load what they packed by its
        // name in the manifest.
        Files::putSearchPathFirst(m_options.output);
        // Dropping what the set-up logged lets a test expect an empty log after its own work.
        m_log.clear();
    }

    void writeSource(const std::string& name, const std::string& text) {
        packer::writeFile(m_options.source + '/' + name, text);
    }

    packer::PackResult packWith(const std::string& manifest) {
        // Each call replaces the manifest of the call before, while other source files and the
        // package stay. That makes a second call a run after a change.
        writeSource("manifests/a.txt", manifest);
        return packer::pack(m_options);
    }

    bool isPackaged(const std::string& name) {
        return std::filesystem::exists(m_options.output + '/' + name);
    }

    // The base class is built before its derived members, so m_folder has its path by the time it
    // is used here.
    packer::PackOptions m_options{.source = m_folder.path() + "source",
                                  .output = m_folder.path() + "package"};
};

TEST(ManifestLists, EachNameGetsItsOwnValues) {
    std::vector<std::string> lines;
    // The two lists of the name give 3 x 2 names, and 08 keeps its zero. {red,blue} follows the
    // first list and starts over at 10; {2:1..2} follows the second list; {0~1} goes evenly from 0
    // to 1 over 08, 09, 10; $1 and $2 repeat the items, and $$ is a plain dollar sign.
    for (const auto& each : packer::Expansion::of("$who/{08..10}_{a,b}$1", {{"who", "x"}})) {
        lines.push_back(each.name() + each.apply(" {red,blue} {2:1..2} {0~1} $2$$"));
    }
    EXPECT_THAT(lines, ElementsAre("x/08_a08 red 1 0 a$", "x/08_b08 red 2 0 b$", "x/09_a09 blue 1 0.5 a$",
                                   "x/09_b09 blue 2 0.5 b$", "x/10_a10 red 1 1 a$", "x/10_b10 red 2 1 b$"));
}

TEST(PictureStyles, EachPaintsAtAwkwardSizes) {
    using namespace packer;
    for (const auto group : {widgetStyles(), figureStyles(), sceneryStyles(), effectStyles()}) {
        for (const Style& style : group) {
            for (const char* size : {"1x1", "2x90", "90x3"}) {
                // Two emoji and a caption go to each style, so that those which place pictures or
                // text must fit them even into a single pixel.
                const std::string description = std::string(style.name) + " 🐶 🔥 \"Hi\" " + size;
                EXPECT_NO_THROW(Picture(description).paint()) << description;
            }
        }
    }
}

TEST(PictureStyles, ALongCaptionShrinksUntilAllOfItShows) {
    const std::string png = packer::Picture("300x60 \"" + std::string(40, 'M') + '"').paint().toPng();
    const Image image = Image::decode(std::vector<uint8_t>(png.begin(), png.end())).value();
    // Ink close to both ends of the middle row shows that the line spans the picture without being
    // cut. The clear point at row 15 shows that the letters shrank, as tall ones would reach it.
    EXPECT_GT(image.at(5, 30).a, 0);
    EXPECT_GT(image.at(294, 30).a, 0);
    EXPECT_EQ(image.at(150, 15).a, 0);
}

TEST(PictureStyles, ASkyJoinsACopyOfItselfWithoutASeam) {
    for (const char* description : {"506x750 heavens", "300x200 heavens", "300x200 heavens navy"}) {
        const std::string png = packer::Picture(description).paint().toPng();
        const Image sky = Image::decode(std::vector<uint8_t>(png.begin(), png.end())).value();
        // Sums the differences of colour between two columns over all rows, as a measure of how
        // visible the edge between them is.
        const auto step = [&](int left, int right) {
            int sum = 0;
            for (int row = 0; row < sky.height; ++row) {
                const Rgba a = sky.at(left, row);
                const Rgba b = sky.at(right, row);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
            return sum;
        };
        int steepest = 0;
        for (int column = 0; column + 1 < sky.width; ++column)
            steepest = std::max(steepest, step(column, column + 1));
        // Last column and first column meet where the copies join. That step may be as large as
        // the largest one inside the picture, but no larger.
        EXPECT_LE(step(sky.width - 1, 0), steepest) << description;
    }
}

Image painted(const std::string& description) {
    // Goes through PNG and back, so the tests see the pixels that a packed file would hold.
    const std::string png = packer::Picture(description).paint().toPng();
    return Image::decode(std::vector<uint8_t>(png.begin(), png.end())).value();
}

/// The pixels of the box that pass the test.
int countIn(const Image& image, int left, int top, int right, int bottom,
            const std::function<bool(const Rgba&)>& passes) {
    int count = 0;
    // The right and bottom bounds are not part of the box: 0, 0, 40, 100 covers 40 x 100 pixels.
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) count += passes(image.at(x, y)) ? 1 : 0;
    }
    return count;
}

TEST(PictureStyles, AGrownFormSpreadsWingsBesideItsHeadAndTheThirdWearsACrown) {
    // The aura and the ground are translucent: what is opaque is the creature and what it wears.
    const auto opaque = [](const Rgba& pixel) { return pixel.a == 255; };
    const auto golden = [](const Rgba& pixel) { return pixel.a == 255 && pixel.r > 200 && pixel.b < 90; };
    std::vector<int> beside;
    std::vector<int> above;
    for (const char* form : {"", "form=2", "form=3"}) {
        const Image figure = painted(std::string("200x200 figure water 🐧 ") + form);
        // The first box is the upper half of the left margin, where only a wing reaches; the
        // second is a strip over the middle of the head, where a crown sits.
        beside.push_back(countIn(figure, 0, 0, 40, 100, opaque));
        above.push_back(countIn(figure, 60, 0, 140, 30, golden));
    }
    EXPECT_EQ(beside[0], 0);
    EXPECT_GT(beside[1], 300);
    EXPECT_GT(beside[2], 300);
    EXPECT_EQ(above[1], 0);
    EXPECT_GT(above[2], 100);
    // Forms end at 3, and a number beyond them is a mistake rather than a plain figure.
    EXPECT_THROW(packer::Picture("90x90 portrait 🐧 form=4"), packer::Mistake);
}

TEST(PictureStyles, AChestIsMadeOfItsSecondColour) {
    // A point of the chest's front between its bands and its lock.
    const Rgba silver = painted("96x96 chest blue silver slate").at(35, 71);
    const Rgba gold = painted("96x96 chest purple gold brown").at(35, 71);
    // Silver is told by bright channels that lie close together, gold by a strong red far above
    // its blue. The first colours, blue and purple, would fail these tests.
    EXPECT_GT(std::min({silver.r, silver.g, silver.b}), 150);
    EXPECT_LT(std::max({silver.r, silver.g, silver.b}) - std::min({silver.r, silver.g, silver.b}), 50);
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.r - gold.b, 100);
}

TEST_F(PackerTest, ScreenshotsAreSetSideBySideAtHalfSizeAndAFileThatIsNoPictureIsNamed) {
    const auto writeShot = [this](const std::string& name, const char* colourName) {
        packer::Canvas shot({40, 60});
        shot.fill(packer::rectangle(shot.bounds()), packer::colour(colourName));
        writeSource(name, shot.toPng());
        return m_options.source + '/' + name;
    };
    const std::vector<std::string> paths{writeShot("home.png", "red"), m_options.source + "/notes.txt",
                                         writeShot("shop.png", "blue")};
    // The file must exist by the time the sheet is painted, so that the mistake is about its
    // content and not about a missing file.
    writeSource("notes.txt", "not a picture");

    packer::Report report;
    const std::string png = packer::paintScreenSheet(paths, report);
    EXPECT_THAT(report.mistakes(), ElementsAre(HasSubstr("notes.txt")));

    // Two cells of 20 x 30 with a caption below, a gap of 10 round each.
    const Image sheet = Image::decode(std::vector<uint8_t>(png.begin(), png.end())).value();
    // 10 + 20 + 10 + 20 + 10 is 70: the file that is no picture leaves no empty cell, which would
    // make it 100.
    ASSERT_EQ(sheet.width, 70);
    ASSERT_EQ(sheet.height, 72);
    // The cells begin at x 10 and x 40, so these points are the centres of the two shots.
    const Rgba first = sheet.at(20, 25);
    const Rgba second = sheet.at(50, 25);
    EXPECT_GT(first.r, first.b + 100);
    EXPECT_GT(second.b, second.r + 100);
}

TEST_F(PackerTest, AMistakeNamesItsLineAndLeavesThePackageAlone) {
    // Gives the cases with "for heroes" a table to read. There is none for villains, which is what
    // that case is about.
    writeSource("cast/heroes.tsv", "id\temoji\n1\t🐶\n");
    const std::pair<const char*, const char*> cases[]{
        {"a.png button", "needs a size"},
        {"a.png 9x9 buton", "\"buton\"; there are: panel"},
        {"a.png 9x9 button gren", "unknown word or colour \"gren\""},
        {"a.png 9x9 button colour=red", "unknown option colour="},
        {"a.png 9x9 button alpha=2", "from 0 to 1"},
        {"a.png 9x9999 solid", "from 1 to 2048"},
        {"a.png 9x9 \"open", "not closed"},
        {"a{1..3.png 9x9 solid", "braces"},
        {"a{3..1}.png 9x9 solid", "backwards"},
        {"a{1,2}.png 9x9 solid {red,blue,gold}", "3 items for 2 names"},
        {"a.png 9x9 solid {red,blue}", "no list in the name"},
        {"../a.png 9x9 solid", "plain path"},
        {"fine.png 9x9 solid", "given twice; it is also at"},
        {"sheet fine.plist", "\"fine.png\" is given twice"},
        {"a.gif 9x9 solid", "neither a keyword"},
        {"for villains: a$id.png 9x9 solid", "villains.tsv"},
        {"for heroes: a$name.png 9x9 solid", "$name has no value"},
        {"a.plist firework", "particle preset"},
        {"a.wav \"C5 H2\"", "\"H2\" is no note"},
        {"a.wav blip red", "a colour has no meaning"},
        {"a.ExportJson", "needs movement"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(packWith(std::string("fine.png 9x9 solid # fine\n\n") + line).mistakes,
                    ElementsAre(AllOf(HasSubstr("a.txt:3: error: "), HasSubstr(message))));
        // One bad line keeps back the whole package, even the picture whose own line is good.
        EXPECT_FALSE(isPackaged("fine.png"));
    }
}

TEST_F(PackerTest, OneRunReportsTheMistakesOfFramesAndPartsOnTheirOwnLines) {
    const auto result = packWith(R"(sheet one.plist
x.png 9x9 solid
y{1..9}.png 9x9 soiled
sheet two.plist
x.png 9x9 solid
js/a.ExportJson
  part 9x9 solid
  movement time=1
  part 9x9 solid do=wiggle)");
    EXPECT_THAT(result.mistakes, UnorderedElementsAre(HasSubstr("a.txt:3:"), HasSubstr("a.txt:5:"),
                                                      HasSubstr("a.txt:7:"), HasSubstr("a.txt:9:")));
}

TEST_F(PackerTest, AMistakeThatShowsOnlyInPaintingIsReportedEveryTime) {
    // The words parse, and the mistake appears only when the picture is painted. The second run
    // must try again and not take the unchanged line for one already done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(packWith("a.png 20x20 确定").mistakes, ElementsAre(HasSubstr("not one emoji")));
    }
}

TEST_F(PackerTest, OnlyWhatChangedIsMadeAgainAndWhatIsDroppedGoes) {
    writeSource("files/xml/game.xml", "<game/>");
    // A file that the packer did not make lies in the output folder, to show that clearing away
    // dropped files leaves it there.
    packer::writeFile(m_options.output + "/data/table.csv", "another program's");
    const std::string kept = "a.png 9x9 solid\nsheet s.plist\nf.png 9x9 solid\n";
    // A sheet yields two files, s.plist and s.png, while its frame f.png gets none. Files below
    // files/ are copied without that prefix.
    EXPECT_THAT(packWith("b.png 9x9 solid\nc.png 9x9 solid\n" + kept).written,
                UnorderedElementsAre("a.png", "b.png", "c.png", "s.plist", "s.png", "xml/game.xml"));
    // The line of b.png has changed and is made again; c.png is no longer named and goes. The rest
    // is up to date and not written.
    EXPECT_THAT(packWith("b.png 9x9 solid red\n" + kept).written, ElementsAre("b.png"));
    EXPECT_FALSE(isPackaged("c.png"));
    EXPECT_TRUE(isPackaged("data/table.csv"));

    // Another manifest adds a frame to the same sheet, so both files of the sheet change. The
    // picture removed by hand is made again although its line is the same.
    writeSource("manifests/b.txt", "sheet s.plist\ng.png 9x9 solid");
    std::filesystem::remove(m_options.output + "/a.png");
    EXPECT_THAT(packWith(kept).written, UnorderedElementsAre("a.png", "s.plist", "s.png"));
    EXPECT_THAT(packWith(kept).written, IsEmpty());

    // A new version makes everything out of date: a.png, s.plist, s.png and xml/game.xml.
    m_options.version = "newer";
    EXPECT_EQ(packWith(kept).written.size(), 4u);
}

TEST_F(PackerTest, FramesOfSeveralManifestsAndCastRowsReachTheScreen) {
    writeSource("cast/heroes.tsv",
                "# who\nid\tcolour\tkind\n1\t#ff0000\ta\n2\t#00ff00\tb\n3\t#0000ff/50\ta\n");
    writeSource("manifests/b.txt",
                "sheet ui/s.plist picture=s.bin\nwide.png 60x10 solid white\n+ 10x10 solid black at=25,0");
    // The filter kind=a takes rows 1 and 3, so there is a hero1 and a hero3 but no hero2. Frames
    // from both manifests land in one sheet, whose picture is named by the other manifest.
    ASSERT_THAT(packWith("sheet ui/s.plist\nfor heroes kind=a: hero$id.png 20x30 solid $colour").mistakes,
                IsEmpty());
    ASSERT_TRUE(SpriteFrameCache::addSheet("ui/s.plist"));
    EXPECT_TRUE(isPackaged("ui/s.bin"));
    EXPECT_EQ(SpriteFrameCache::find("hero2.png"), nullptr);

    EXPECT_EQ(scene()->addChildAt(Sprite::createWithFrameName("hero1.png"), {20, 100})->getContentSize(),
              Size(20, 30));
    scene()->addChildAt(Sprite::createWithFrameName("hero3.png"), {60, 100});
    scene()->addChildAt(Sprite::createWithFrameName("wide.png"), {130, 100});
    const Image shot = Director::takeScreenshot();
    EXPECT_EQ(shot.at(20, 100), (Rgba{255, 0, 0, 255}));
    // The row's colour is blue at 50 percent, over black: half of 255 is about 128.
    EXPECT_NEAR(shot.at(60, 100).b, 128, 2);
    // The wide sprite is centred on x 130. Its black layer is 10 wide and set 25 to the right, so
    // it covers 150 to 160: 145 is still white and 155 is black.
    EXPECT_EQ(shot.at(145, 100), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(shot.at(155, 100), (Rgba{0, 0, 0, 255}));
}

TEST_F(PackerTest, AFontTakesTheCharactersOfTheTextsWhenItAsksForThem) {
    const std::string fonts = "all.fnt texts\nfew.fnt \"币\"\ncharacters \"获\"";
    writeSource("texts/a.tsv", "1\tplain");
    packWith(fonts);
    writeSource("texts/a.tsv", "1\t金");
    // Only the font that asks for the texts depends on them; the other keeps its files when a text
    // changes.
    EXPECT_THAT(packWith(fonts).written, UnorderedElementsAre("all.fnt", "all.png"));

    const auto has = [](const char* font, char32_t character) {
        // The space after the number keeps a code from matching the beginning of a longer one, as
        // 65 would in 6533.
        return Files::read(font)->find("glyph " + std::to_string(character) + ' ') != std::string::npos;
    };
    EXPECT_TRUE(has("all.fnt", U'金') && has("all.fnt", U'获') && has("few.fnt", U'币') &&
                has("few.fnt", U'A'));
    // What one font lists stays with it: the texts do not reach few.fnt, and its own character
    // does not reach all.fnt.
    EXPECT_FALSE(has("few.fnt", U'金') || has("all.fnt", U'币'));
}

// Discs of radius 20 and 10 about (32, 32) and (88, 32): a ring whose hole runs the other way, or two pieces.
TEST(Tracing, OutlinesFollowThePaintedEdgeAndHolesRunTheOtherWay) {
    constexpr double kTolerance = 0.3;
    struct Circle {
        double x;
        double radius;
    };
    const auto circles = [](std::initializer_list<Circle> list) { return std::vector<Circle>(list); };
    for (const bool ring : {true, false}) {
        const std::vector<Circle> edges =
            ring ? circles({{32, 20}, {32, 10}}) : circles({{32, 20}, {88, 10}});
        packer::Canvas canvas({120, 64});
        cairo_t* context = canvas.context();
        // With the even-odd rule the inner circle of the ring is left empty, as a point in it lies
        // within both outlines. Separate discs are filled as usual.
        cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
        for (const Circle& circle : edges) {
            // Without a new sub-path cairo would join the end of the last circle to the start of
            // this one with a line.
            cairo_new_sub_path(context);
            cairo_arc(context, circle.x, 32, circle.radius, 0, 2 * std::numbers::pi);
        }
        cairo_fill(context);

        const std::vector<packer::Contour> contours = packer::traceOutlines(canvas, kTolerance);
        ASSERT_EQ(contours.size(), 2U) << ring;
        std::vector<double> areas;
        for (const packer::Contour& contour : contours) {
            // doubleArea carries a sign that tells which way the contour runs, and the last check
            // needs it. Sizes are therefore compared by absolute value.
            areas.push_back(packer::doubleArea(contour) / 2);
            // Which circle the contour follows, by its size; each corner lies on it.
            const Circle& circle = std::abs(areas.back()) > 600 ? edges[0] : edges[1];
            for (const packer::Point corner : contour) {
                // A corner may be off by half a pixel from sampling and by the tolerance of the
                // tracing: 0.8 in all.
                EXPECT_NEAR(std::hypot(corner.x - circle.x, corner.y - 32), circle.radius, 0.5 + kTolerance);
            }
            EXPECT_NEAR(std::abs(areas.back()), std::numbers::pi * circle.radius * circle.radius,
                        0.03 * std::numbers::pi * circle.radius * circle.radius);
        }
        // Compares the two directions with each other only: opposite for a ring, equal for two
        // pieces. Which of them counts as positive does not matter here.
        EXPECT_EQ(areas[0] > 0, ring ? areas[1] < 0 : areas[1] > 0) << ring;
    }
}

// Ink that runs off the canvas is closed along its edge, as if nothing lay beyond it.
TEST(Tracing, InkAtTheEdgeOfTheCanvasIsClosedIn) {
    packer::Canvas canvas({40, 30});
    // Runs from x -5 to 20 and from y 10 to 40; the canvas cuts it at x 0 and y 30, which leaves
    // 20 x 20.
    cairo_rectangle(canvas.context(), -5, 10, 25, 30);
    cairo_fill(canvas.context());
    const std::vector<packer::Contour> contours = packer::traceOutlines(canvas, 0.3);
    ASSERT_EQ(contours.size(), 1U);
    // Within the canvas: from its left edge to x 20, from y 10 to its foot, each edge on a sample's centre.
    EXPECT_NEAR(std::abs(packer::doubleArea(contours[0])) / 2, 20 * 20, 10);
}

// A loader may check what drawing does not: each table's sum, the file's, and where the tables lie.
TEST(TrueType, TablesLieInOrderOnWordBoundsAndTheirSumsHold) {
    // The three cover a plain outline, a glyph that has an advance but nothing to draw, and a
    // character outside ASCII.
    const std::vector<packer::OutlineGlyph> glyphs{
        {.character = U'A', .advance = 600, .contours = {{{0, 0}, {300, 700}, {600, 0}}}},
        {.character = U'B', .advance = 500, .contours = {}},
        {.character = U'李', .advance = 1000, .contours = {{{0, 0}, {0, 800}, {900, 800}, {900, 0}}}},
    };
    const std::string file =
        packer::writeTrueType({.family = "Test Face", .ascender = 800, .descender = -200}, glyphs);
    // TrueType numbers are big-endian. Bytes past the end of the file read as 0, so a faulty
    // offset fails a comparison instead of reading out of bounds.
    const auto word = [&](size_t at, size_t bytes) {
        uint32_t value = 0;
        for (size_t index = 0; index < bytes; ++index) {
            value =
                value << 8 | (at + index < file.size() ? static_cast<unsigned char>(file[at + index]) : 0U);
        }
        return value;
    };
    const auto sum = [&](size_t from, size_t length) {
        uint32_t total = 0;
        // Adds whole words and lets the total wrap at 32 bits, as the format does. A length of 10
        // takes the words at 0, 4 and 8, including the padding after the table.
        for (size_t at = from; at < from + length; at += 4) total += word(at, 4);
        return total;
    };
    ASSERT_EQ(file.size() % 4, 0U);
    // The adjustment in the head table is chosen so that the words of the whole file add up to
    // this fixed value.
    EXPECT_EQ(sum(0, file.size()), 0xB1B0AFBAU);

    const uint32_t tables = word(4, 2);
    std::string previous;
    for (uint32_t table = 0; table < tables; ++table) {
        // The directory starts after a header of 12 bytes, with 16 bytes a table: tag, sum, offset
        // and length. The third entry is thus at 12 + 32 = 44.
        const size_t entry = 12 + 16 * table;
        const std::string tag = file.substr(entry, 4);
        const uint32_t offset = word(entry + 8, 4);
        const uint32_t length = word(entry + 12, 4);
        SCOPED_TRACE(tag);
        // Tags must rise strictly, since readers may search the directory by halves. The empty
        // string that comes first sorts before any tag.
        EXPECT_LT(previous, tag);
        EXPECT_EQ(offset % 4, 0U);
        // Stops here if a table runs past the file, as the sum below would be meaningless.
        ASSERT_LE(offset + length, file.size());
        // The head table's own sum is taken with its adjustment, 8 bytes in, as 0.
        const uint32_t adjustment = tag == "head" ? word(offset + 8, 4) : 0;
        EXPECT_EQ(word(entry + 4, 4), sum(offset, length) - adjustment);
        previous = tag;
    }
}

TEST_F(PackerTest, APackedTypefaceKeepsTheHolesOfItsLettersAndBorrowsWhatItLacks) {
    ASSERT_THAT(packWith("fonts/Round.ttf weight=0.05").mistakes, IsEmpty());
    const auto add = [&](const char* text, Vec2 at) {
        Label* label = scene()->addChildAt(OutlineLabel::create(text, "Round", 60), at);
        label->setColor(colors::kGreen);
        return label->getBoundingBox();
    };
    const Rect letter = add("O", {50, 100});
    const Rect borrowed = add("李", {150, 100});
    const Image shot = Director::takeScreenshot();
    // Nodes count y from the bottom and the picture counts rows from the top, so y 0 is the row
    // height - 1.
    const auto isInked = [&](int x, int y) { return shot.at(x, shot.height - 1 - y).g > 128; };

    // Across the middle of the letter: the ring, its hole, and the ring again.
    int top = INT_MIN;
    int bottom = INT_MAX;
    for (int y = static_cast<int>(letter.minY()); y < static_cast<int>(letter.maxY()); ++y) {
        for (int x = static_cast<int>(letter.minX()); x < static_cast<int>(letter.maxX()); ++x) {
            if (!isInked(x, y)) continue;
            // y grows upwards, so the top of the letter is the largest y with ink and the bottom
            // the smallest. The starting values lose to the first inked pixel.
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    }
    ASSERT_LT(bottom, top);
    int runs = 0;
    for (int x = static_cast<int>(letter.minX()), y = (top + bottom) / 2; x < static_cast<int>(letter.maxX());
         ++x) {
        // Counts the pixels where ink begins, seen from the left. The ring with its hole gives 2;
        // a letter filled in by mistake would give 1.
        runs += isInked(x, y) && !isInked(x - 1, y);
    }
    EXPECT_EQ(runs, 2);

    int borrowedInk = 0;
    for (int y = static_cast<int>(borrowed.minY()); y < static_cast<int>(borrowed.maxY()); ++y) {
        for (int x = static_cast<int>(borrowed.minX()); x < static_cast<int>(borrowed.maxX()); ++x) {
            borrowedInk += isInked(x, y);
        }
    }
    EXPECT_GT(borrowedInk, 200) << "drawn in the default face";
    // Borrowing a glyph is normal and must not be logged as a problem.
    EXPECT_THAT(m_log, IsEmpty());
}

TEST_F(PackerTest, TheDotsOfAPackedTypefaceStandClearOfTheirStemsAtBodySizes) {
    ASSERT_THAT(packWith("fonts/Round.ttf weight=0.07").mistakes, IsEmpty());
    float x = 50;
    std::vector<std::pair<std::string, Rect>> letters;
    for (const char* letter : {"i", "j"}) {
        letters.emplace_back(
            letter,
            scene()->addChildAt(OutlineLabel::create(letter, "Round", 20), {x, 100})->getBoundingBox());
        x += 50;
    }
    const Image shot = Director::takeScreenshot();
    for (const auto& [letter, box] : letters) {
        // Down the letter, the rows that hold ink: the dot's, a clear row, and the stem's.
        int runs = 0;
        bool inkedAbove = false;
        // Goes from the top of the box to its foot and counts the places where inked rows begin
        // after a clear one: dot and stem make 2, and a dot that touches its stem makes 1.
        for (int y = static_cast<int>(box.maxY()); y >= static_cast<int>(box.minY()); --y) {
            bool inked = false;
            for (int column = static_cast<int>(box.minX()); column <= static_cast<int>(box.maxX());
                 ++column) {
                // Ink counts from 96 of 255 on, so a blurred gap of middling brightness is taken
                // for ink and fails the test.
                inked = inked || shot.at(column, shot.height - 1 - y).r > 96;
            }
            runs += inked && !inkedAbove;
            inkedAbove = inked;
        }
        EXPECT_EQ(runs, 2) << letter;
    }
}

TEST_F(PackerTest, ANarrowedTypefaceSetsAWordNarrowerButAsTall) {
    ASSERT_THAT(packWith("fonts/Full.ttf weight=0.07\nfonts/Narrow.ttf weight=0.07 width=0.8").mistakes,
                IsEmpty());
    const Size full = OutlineLabel::create("START", "Full", 100)->getContentSize();
    const Size narrow = OutlineLabel::create("START", "Narrow", 100)->getContentSize();
    // The width may miss the 0.8 by 3 percent of the full one: a word 300 wide must come out
    // between 231 and 249.
    EXPECT_NEAR(narrow.width, full.width * 0.8f, full.width * 0.03f);
    EXPECT_EQ(narrow.height, full.height);
}

// Letters such as f and J reach past their line box; drawn from a packed typeface, each shows the painted
// letter whole, filled and uncut.
TEST_F(PackerTest, APackedTypefaceDrawsLettersThatReachPastTheirBoxWhole) {
    // Must match the weight in the manifest below, or the painted letter and the packed one would
    // differ in thickness.
    constexpr double kWeight = 0.03;
    constexpr int kSize = 64;
    ASSERT_THAT(packWith("fonts/Plain.ttf weight=0.03").mistakes, IsEmpty());
    struct Ink {
        int count = 0;
        int width = 0;
        int height = 0;
    };
    // Reads pixels through a callback, so that the painted surface and the screenshot are measured
    // by the same rule.
    const auto measure = [](int width, int height, const std::function<bool(int, int)>& isInked) {
        Ink ink;
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!isInked(x, y)) continue;
                ++ink.count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (ink.count == 0) return ink;  // nothing drawn: no extent either
        ink.width = right - left + 1;
        ink.height = bottom - top + 1;
        return ink;
    };
    for (const char* letter : {"f", "J", "j", "l"}) {
        packer::Canvas canvas({3 * kSize, 3 * kSize});
        // The canvas is three sizes wide and high and the letter starts one size in, which leaves
        // room on all sides for what reaches past its box.
        packer::Lettering(letter, kSize).paint(canvas, {kSize, kSize}, {.weight = kWeight * kSize});
        // cairo may hold back drawing, so the surface must be flushed before its bytes are read
        // directly.
        cairo_surface_flush(canvas.surface());
        const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
        const int stride = cairo_image_surface_get_stride(canvas.surface());
        const Ink painted = measure(3 * kSize, 3 * kSize, [&](int x, int y) {
            // Rows are stride bytes apart, which may be more than 4 x width. A pixel is one 32-bit
            // number with alpha in its top byte, the fourth in memory on a little-endian machine.
            return data[static_cast<ptrdiff_t>(y) * stride + 4 * x + 3] >= 128;  // the alpha of ARGB
        });

        // The letter of the last pass must go, or both would be measured as one.
        scene()->removeAllChildren();
        scene()->addChildAt(OutlineLabel::create(letter, "Plain", kSize), {120, 120});
        const Image shot = Director::takeScreenshot();
        const Ink drawn = measure(static_cast<int>(shot.width), static_cast<int>(shot.height),
                                  [&](int x, int y) { return shot.at(x, y).r > 128; });
        // The two are smoothed differently at their edges, so ink may differ by a fifth, while
        // width and height must agree within 2 pixels. A cut or hollow letter would miss these
        // bounds.
        EXPECT_NEAR(drawn.count, painted.count, 0.2 * painted.count) << letter;
        EXPECT_NEAR(drawn.width, painted.width, 2) << letter;
        EXPECT_NEAR(drawn.height, painted.height, 2) << letter;
    }
}

TEST_F(PackerTest, PackedEffectsRunAndEndAsDescribed) {
    ASSERT_THAT(packWith(R"(short.plist flame once red 🔥
long.plist burst loop
js/door.ExportJson
  movement time=0.5
    part 20x20 solid white pos=0,50 do=fly by=0,20 copies=2)")
                    .mistakes,
                IsEmpty());
    // Both emitters stand far to the left of the view, so that no particle covers the points
    // sampled for the door.
    ParticleEmitter* finite = scene()->addChildAt(ParticleEmitter::create("short.plist"), {-500, 0});
    ParticleEmitter* endless = scene()->addChildAt(ParticleEmitter::create("long.plist"), {-500, 0});
    ASSERT_TRUE(finite && endless && ArmatureLibrary::add("js/door.ExportJson"));
    scene()->addChildAt(Armature::create("door"), {100, 100})->play("door");
    // Long enough for the short effect to end and its last particles to die, and for the door's
    // movement of half a second to be over.
    play(3);

    EXPECT_EQ(finite->getParticleCount(), 0);
    EXPECT_GT(endless->getParticleCount(), 0);
    const Image shot = Director::takeScreenshot();
    // The two copies lie on opposite sides of the door's origin at 100. Each starts 50 away and
    // flies 20 further, so it covers the distances from 60 to 80. Rows 25 and 175 are 75 away and
    // white; row 50 is where a copy began, and is empty again.
    EXPECT_EQ(shot.at(100, 25).r, 255);
    EXPECT_EQ(shot.at(100, 175).r, 255);
    EXPECT_EQ(shot.at(100, 50).r, 0);
    EXPECT_THAT(m_log, IsEmpty());
}

}  // namespace
