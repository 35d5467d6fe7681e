/*
 * Checks label sizing, the tip layer and the edit box by the scale, place and opacity of the nodes
 * they produce. A label draws its text in a child node whose scale combines the font size, the
 * shrink that fits a widest width and the scale given by the caller, so the label tests read that
 * child. Centre tips appear at once, while floating tips wait in a queue until TipFloatingAction
 * starts the next one. Playing time on then moves and fades them.
 */
#include "tests/ui/KitTest.h"
#include "ui/widgets/CJXTip.h"
#include "ui/widgets/JXEditBox.h"

namespace {

using KitText = KitTest;

/// The tip layer's labels, over all of its centre layers, in the order they were made.
std::vector<Node*> tipLabels(const CJXTip* tips) {
    // Looks exactly two levels down: the layers, then their labels. Hidden labels are included, so
    // callers that care test isVisible, and the pointers hold only until a label is removed.
    std::vector<Node*> labels;
    for (const Node* layer : tips->getChildren())
        std::ranges::copy(layer->getChildren(), std::back_inserter(labels));
    return labels;
}

TEST_F(KitText, StyleIdsGiveTheirFontAndSize) {
    struct Case {
        uint16_t id;
        std::string_view file;
        float size;
    };
    // Ids 17 and 269 name no style and must come back as an empty file with size 0.
    for (const Case& each :
         {Case{3, "ArialRoundedMTBold", 24}, Case{17, "", 0}, Case{43, "myfont/gamefont02.fnt", 30},
          Case{59, "myfont/gamefont_num.fnt", 30}, Case{98, "myfont/gamefont06.fnt", 48},
          Case{141, "myfont/TypeFont2.fnt", 26}, Case{268, "myfont/ColorNum.fnt", 42}, Case{269, "", 0}}) {
        const FontSpec font = fontSpecOf(static_cast<FontStyle>(each.id));
        EXPECT_EQ(font.file, each.file) << each.id;
        EXPECT_FLOAT_EQ(font.size, each.size) << each.id;
    }
}

TEST_F(KitText, ALongTextShrinksInStepsAndAShortOneRecovers) {
    CJXLabelFont* label = addLabel(scene(), FontStyle::Text30, "Much too long a text", {}, {.maxWidth = 100});
    const Node* text = label->getChildren()[0];
    const float width = label->getLabelContentSize().width;
    EXPECT_LE(text->getScale() * width, 100);
    // One step of 0.02 larger would no longer fit, so the text shrank no further than it had to.
    EXPECT_GT((text->getScale() + 0.02f) * width, 100);

    label->setString(7);
    const FontSpec font = fontSpecOf(FontStyle::Text30);
    EXPECT_FLOAT_EQ(text->getScale(), font.size / font.cellSize);

    // With the widest width switched off, a long text that had shrunk stands at its full size.
    label->setString("Much too long a text");
    ASSERT_LT(text->getScale(), font.size / font.cellSize);
    label->setAdaptiveWidth(0);
    EXPECT_FLOAT_EQ(text->getScale(), font.size / font.cellSize);
}

// A tab's caption changes size, a button's caption is enlarged: either must stay within its widest width.
TEST_F(KitText, AFittedTextKeepsItsFitAndItsCallersScaleThroughNewSizesAndTexts) {
    constexpr float kWidest = 100;
    constexpr float kCallers = 1.25f;
    constexpr std::string_view kLong = "Much too long a text";
    CJXLabelFont* label = addLabel(scene(), FontStyle::Text30, kLong, {}, {.maxWidth = kWidest});
    const Node* text = label->getChildren()[0];
    // Measured before any outside scale and unchanged by the font size, so one width serves the
    // steps with this text.
    const float width = label->getLabelContentSize().width;
    const auto fitsJust = [&](std::string_view step) {
        // Divides out the caller's scale, so that the widest width is held against the fit alone:
        // at 1.25 the text itself may take up to 125.
        const float fit = text->getScaleX() / kCallers;
        EXPECT_FLOAT_EQ(text->getScaleY(), text->getScaleX()) << step;
        EXPECT_LE(fit * width, kWidest + 0.01f) << step;
        EXPECT_GT((fit + 0.02f) * width, kWidest) << step;
    };
    const float fitAt30 = text->getScale();

    label->setScale(kCallers);
    fitsJust("scaled");
    // Setting a text fits it anew; if the shown scale were taken as the start, the 1.25 would be
    // applied twice.
    label->setString(kLong);
    fitsJust("the same text again");
    label->setFontSize(40);
    fitsJust("a larger size");
    label->setFontSize(30);
    // Back at 30 the scale must be the first one times 1.25, with nothing left over from size 40.
    EXPECT_FLOAT_EQ(text->getScale(), fitAt30 * kCallers);

    label->setString(7);
    EXPECT_FLOAT_EQ(text->getScale(), 30.0f / 32 * kCallers);
    label->setScaleX(1);
    EXPECT_FLOAT_EQ(label->getShownSize().width, label->getLabelContentSize().width * 30 / 32);
}

// A label passes its scale on to its text, so a scale action must start from the scale the label was given.
TEST_F(KitText, AScaleActionOnALabelStartsFromTheScaleItWasGiven) {
    CJXLabelFont* label = addLabel(scene(), FontStyle::Text30, "1: Press", {});
    const Node* text = label->getChildren()[0];
    const float atFull = text->getScale();
    label->setScale(1.3f);
    label->run(act::scaleTo(1, 0.7f));
    play(0.5f);
    // Halfway from 1.3 to 0.7 is 1.0; the tolerance allows for the frame on which the half second
    // falls.
    EXPECT_NEAR(text->getScale(), atFull * 1.0f, 0.05f);
    play(1);
    EXPECT_FLOAT_EQ(text->getScale(), atFull * 0.7f);

    // Doubling 0 gives 0, so the text must stay at 0 and not turn up at some other size.
    label->setScale(0);
    label->run(act::scaleBy(1, 2));
    play(1.1f);
    EXPECT_FLOAT_EQ(text->getScale(), 0);
}

// The narrowest box that shows a hero's or an item's name, for its font, is the 100 points under each icon of
// the drop list.
TEST_F(KitText, EverySampleHeroAndItemNameFitsTheNarrowestNameBox) {
    std::vector<TextId> names;
    for (const auto& [id, hero] : CStaticDB::Instance()->heroes()) names.push_back(hero.name);
    for (const auto& [id, item] : CStaticDB::Instance()->items()) names.push_back(item.name);
    // Keeps the test from passing on empty tables.
    ASSERT_GT(names.size(), 50U);
    for (const TextId name : names) {
        const CJXLabelFont* label = addLabel(scene(), FontStyle::Text22, name, {}, {.maxWidth = 100});
        EXPECT_FLOAT_EQ(label->getChildren()[0]->getScale(), 22.0f / 32) << textsIn(label)[0];
    }
}

TEST_F(KitText, AlignedTextTouchesTheEdgeOfItsUnscaledBox) {
    const auto boundsFor = [](HAlign align) {
        const auto* label =
            addLabel(scene(), FontStyle::Text18, "x", {300, 0}, {.align = align, .box = {200, 50}});
        return label->getChildren()[0]->getWorldBoundingBox();
    };
    // The box is 200 wide around x 300. At 18 / 32 it would shrink to 112.5 and start at 243.75,
    // so a left-aligned text has to be moved out to 200.
    EXPECT_FLOAT_EQ(boundsFor(HAlign::Left).minX(), 200);
    EXPECT_FLOAT_EQ(boundsFor(HAlign::Right).maxX(), 400);
    EXPECT_FLOAT_EQ(boundsFor(HAlign::Center).size.width, 200.0f * 18 / 32);
}

TEST_F(KitText, AFourthCentreTipReplacesTheOldest) {
    CJXTip* tips = scene()->addChild(CJXTip::create());
    ASSERT_EQ(tips->getChildren().size(), 3U) << "a centre layer for each line";
    for (const char* text : {"a", "b", "c", "d"}) tips->setText(text, colors::kGreen);
    std::map<std::string, float> heights;
    for (const Node* label : tipLabels(tips)) heights[textsIn(label)[0]] = label->toWorld({}).y;
    // The newest line stands at 600 and the older ones are pushed up by 40 each; "a" has gone with
    // the coming of the fourth.
    EXPECT_EQ(heights, (std::map<std::string, float>{{"b", 680}, {"c", 640}, {"d", 600}}));

    play(2.6f);
    // Opacity falls in steps: 64 holds here at 2.6, as it does at 2.5 in the next test, and 0.2
    // later the line is gone.
    EXPECT_EQ(tipLabels(tips)[0]->getOpacity(), 64);
    play(0.2f);
    EXPECT_THAT(textsIn(tips), IsEmpty());
}

TEST_F(KitText, ACentreTipThatRepeatsTheNewestShowsOnceOnItsPlate) {
    CJXTip* tips = scene()->addChild(CJXTip::create());
    for (const char* text : {"a", "Training complete!", "Training complete!"})
        tips->setText(text, colors::kGreen);
    EXPECT_THAT(textsIn(tips), testing::UnorderedElementsAre("a", "Training complete!"));

    // The newest line stands on a dark plate wider and taller than its text.
    int newestLines = 0;
    for (Node* label : tipLabels(tips)) {
        auto* text = static_cast<CJXLabelFont*>(label);
        if (text->getString() != "Training complete!" || !text->isVisible()) continue;
        ++newestLines;
        EXPECT_FLOAT_EQ(text->toWorld({}).y, 600);
        const Node* plate = CJXTip::plateOf(text);
        ASSERT_NE(plate, nullptr);
        const Size letters = text->getShownSize();
        EXPECT_GT(plate->getContentSize().width, letters.width);
        EXPECT_GT(plate->getContentSize().height, letters.height);

        // The plate fades with its letters, step by step, and no bare plate stays behind them.
        EXPECT_EQ(plate->getOpacity(), kOpaque);
        // The two plays add up to 2.5, short of the end of the line, so the labels gathered above
        // still exist.
        play(2.3f);
        EXPECT_EQ(text->getOpacity(), 128);
        EXPECT_EQ(plate->getOpacity(), 128);
        play(0.2f);
        EXPECT_EQ(plate->getOpacity(), 64);
    }
    // Without this count the test would pass if the loop never met the line.
    EXPECT_EQ(newestLines, 1);
}

TEST_F(KitText, ACentreTipOfAFloatingTextsWordsLeavesItRising) {
    CJXTip* tips = scene()->addChild(CJXTip::create());
    tips->setFloatText("+5", {200, 300}, colors::kGreen);
    play(0.95f);
    tips->setText("+5", colors::kGreen);
    std::vector<Vec2> places;
    for (const Node* label : tipLabels(tips)) {
        const Vec2 at = label->toWorld({});
        if (label->isVisible()) places.push_back({std::round(at.x), std::round(at.y)});
    }
    // The centre line stands at 600. The floating text of the same words is not taken for a repeat
    // and stays, 50 above its start at 300.
    EXPECT_THAT(places, testing::UnorderedElementsAre(Vec2{320, 600}, Vec2{200, 350}));
    EXPECT_THAT(textsIn(tips), ElementsAre("+5", "+5"));
}

TEST_F(KitText, FloatingTipsWaitTheirTurnAndLeaveNothing) {
    CJXTip* tips = scene()->addChild(CJXTip::create());
    // Counted once the layer exists, so that only the nodes of the two tips can make a difference
    // at the end.
    const int nodes = Node::getLiveCount();
    tips->setFloatTip("first", {}, colors::kRed);
    tips->setFloatTip("second", {}, colors::kRed);
    EXPECT_THAT(textsIn(tips), IsEmpty());

    tips->TipFloatingAction();
    EXPECT_THAT(textsIn(tips), ElementsAre("first"));
    tips->TipFloatingAction();
    EXPECT_FALSE(tips->isHaveTip());
    play(2);
    EXPECT_EQ(Node::getLiveCount(), nodes);
}

TEST_F(KitText, AFloatingTipAndCentreLinesShownAtOnceKeepApart) {
    CJXTip* tips = scene()->addChild(CJXTip::create());
    const auto heightOf = [tips](std::string_view text) {
        for (const Node* label : tipLabels(tips))
            if (label->isVisible() && textsIn(label) == std::vector<std::string>{std::string(text)})
                return label->toWorld({}).y;
        // Records the failure and goes on; 0.0f keeps the lambda's return type the same as that of
        // the y above.
        ADD_FAILURE() << "no line says " << text;
        return 0.0f;
    };
    tips->setText("centre", colors::kGreen);
    tips->setFloatTip("rising", {}, colors::kGreen);
    tips->TipFloatingAction();
    EXPECT_GE(heightOf("rising") - heightOf("centre"), 40);

    // A centre line shown under a rising tip lifts the tip above the column.
    play(0.2f);
    tips->setText("second", colors::kGreen);
    EXPECT_FLOAT_EQ(heightOf("second"), 600);
    // The second line has moved the first up to 640, so the rising one must now be at 680 or
    // higher.
    EXPECT_GE(heightOf("rising") - heightOf("centre"), 40);
}

TEST_F(KitText, TipsQueuedTogetherRiseOnPlatesThatNeverMeet) {
    CJXTip* tips = scene()->addChild(CJXTip::create());
    std::vector<CJXLabelFont*> lines;
    for (const char* text : {"HP +5570", "Speed +27", "Skill attack +1092"}) {
        tips->setFloatTip(text, {}, colors::kGreen);
    }
    const auto platesKeepApart = [&lines] {
        // Newer lines come later in the vector and stand lower, so each plate's top is held
        // against the bottom of the one before. A single line is compared with nothing.
        for (size_t lower = 1; lower < lines.size(); ++lower) {
            const Rect below = CJXTip::plateOf(lines[lower])->getWorldBoundingBox();
            const Rect above = CJXTip::plateOf(lines[lower - 1])->getWorldBoundingBox();
            EXPECT_LE(below.maxY(), above.minY()) << lines[lower]->getString();
        }
    };
    for (int started = 0; started < 3; ++started) {
        tips->TipFloatingAction();
        for (Node* line : tipLabels(tips)) {
            auto* label = static_cast<CJXLabelFont*>(line);
            if (label->isVisible() && std::ranges::find(lines, label) == lines.end()) lines.push_back(label);
        }
        platesKeepApart();
        // Plays at the layer's own pace, so the plates are checked both as a tip starts and just
        // before the next one does.
        play(CJXTip::kQueuePace);
        platesKeepApart();
    }
    ASSERT_EQ(lines.size(), 3U);
    // The first has nearly risen, and its plate has faded as far as its letters.
    EXPECT_EQ(lines[0]->getOpacity(), 64);
    EXPECT_EQ(CJXTip::plateOf(lines[0])->getOpacity(), 64);
    // Each plate still stands behind the whole of its line.
    for (const CJXLabelFont* line : lines) {
        const Rect plate = CJXTip::plateOf(line)->getWorldBoundingBox();
        const Size letters = line->getShownSize();
        EXPECT_GT(plate.size.width, letters.width) << line->getString();
        EXPECT_GE(plate.size.height, letters.height) << line->getString();
        EXPECT_NEAR(plate.center().y, line->toWorld({}).y, 1) << line->getString();
    }
}

class KitEditBox : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        m_box = addNode(scene(), JXEditBox::create(150, 38, 5, 0, 0), {100, 400});
        m_box->setDefaultText("Name");
    }

    static void type(std::string_view text) {
        // Sends one character at a time, as typing does; going byte by byte would split characters
        // longer than one byte.
        for (const char32_t character : utf8::decode(text)) Input::text(utf8::encode({&character, 1}));
    }

    std::string shown() const { return textsIn(m_box).at(0); }

    JXEditBox* m_box = nullptr;
};

TEST_F(KitEditBox, TheHintStandsInWhileNothingIsTyped) {
    EXPECT_EQ(m_box->GetText(), "Name");
    tap({150, 397});
    EXPECT_EQ(m_box->GetText(), "");
    tap({500, 100});
    EXPECT_EQ(m_box->GetText(), "Name");
    EXPECT_FALSE(Input::wantsText());

    tap({150, 420});
    // The line break ends the typing, so the b after it is not taken.
    type("Bo\nb");
    EXPECT_EQ(m_box->GetText(), "Bo");
}

TEST_F(KitEditBox, MixedTextShowsItsTailInWholeCharactersAndStopsAtItsLimit) {
    m_box->setInputMaxLength(12);
    tap({150, 420});
    type("a勇b者cé的d冒险e记多余");
    // Of 14 characters 12 are kept. They take 25 bytes, so the limit counts characters, not bytes.
    EXPECT_EQ(m_box->GetText(), "a勇b者cé的d冒险e记");
    EXPECT_LT(shown().size(), m_box->GetText().size());

    for (int left = 12; left > 2; --left) {
        EXPECT_EQ(std::ssize(utf8::decode(m_box->GetText())), left);
        EXPECT_TRUE(m_box->GetText().ends_with(shown()));
        // A tail cut inside a character would not survive decoding and encoding unchanged.
        EXPECT_EQ(utf8::encode(utf8::decode(shown())), shown());
        Input::key(Key::Backspace);
    }
    EXPECT_EQ(shown(), "a勇");
}

TEST_F(KitEditBox, DigitsOnlyTakesNoLettersAndNoLeadingZero) {
    m_box->setDefaultText("");
    m_box->setOnlyNum(true);
    tap({150, 420});
    type("x01y0");
    // x and y are refused, and so is the 0 while nothing stands before it; after the 1 a 0 is
    // taken.
    EXPECT_EQ(m_box->GetText(), "10");
}

}  // namespace
