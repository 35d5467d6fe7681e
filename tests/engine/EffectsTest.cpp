/*
 * Plays small particle and armature files on a headless scene and checks what is drawn, logged and
 * called back. Each test writes its text file into the temporary folder, loads it through the
 * engine, moves time on with play() in fixed frames, then reads node state, quad centres or
 * screenshot pixels. The fixture supplies the picture and the sheet that those files name, so they
 * must exist before anything is loaded. Expected numbers follow from the keys and rates written in
 * the files.
 */
#include "engine/effects/Armature.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Canvas.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The second part of "open" has keys at 0.4 and 0.6 only, so it is drawn at 0.5 but neither at the
// start nor at the end. The text ends in a line break, which lets a test append a further line to
// it.
constexpr std::string_view kDoor = R"(picture dot.png
sheet door.plist
movement open 1 once
part dot normal
key 0 0 0 1 1 0 1
key 1 100 0 1 1 0 1
part dot normal
key 0.4 0 50 1 1 0 1
key 0.6 0 50 1 1 0 1
movement swing 1 loop
part dot normal
key 0 0 0 1 1 0 1
key 1 0 100 1 1 0 1
)";

class EffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Written after the base SetUp, which points the engine's folders at m_folder. The log is
        // emptied last so that tests can count their own lines from zero.
        ASSERT_TRUE(Image::filled(8, 8, {255, 255, 255, 255}).savePng(m_folder.path() + "dot.png"));
        writeFile("door.plist", "picture dot.png\nframe 0 0 8 8 dot\n");
        m_log.clear();
    }

    // Rewrites the same file on each call and returns a node without a parent, or null if the file
    // is refused.
    ParticleEmitter* emitter(const std::string& lines) {
        writeFile("dots.plist", "picture dot.png\n" + lines);
        return ParticleEmitter::create("dots.plist");
    }

    // The figure is registered under the file's name without its ending. The check is an EXPECT
    // because a fatal assertion cannot be used in a function that returns a value.
    Armature* addDoor() {
        writeFile("door.ExportJson", kDoor);
        EXPECT_TRUE(ArmatureLibrary::add("door.ExportJson"));
        return scene()->addChild(Armature::create("door"));
    }

    /// The centres of the pictures that the scene draws.
    static std::vector<Vec2> drawn() {
        Canvas canvas;
        scene()->render(canvas, {});
        std::vector<Vec2> centres;
        // Corners 0 and 2 lie opposite each other, so half their sum is the centre, whatever the
        // size of the picture.
        for (const Quad& quad : canvas.getQuads())
            centres.push_back((quad[0].position + quad[2].position) / 2);
        return centres;
    }
};

// The share is the burst of 3 plus 40 x 0.26 = 10.4, cut to 10, which makes 13. The last particle
// dies near 1.26 s, before the 1.5 s played. The handle keeps the removed emitter alive for the
// restart.
TEST_F(EffectsTest, AFiniteEmitterEmitsItsShareAndRemovesItselfAfterItsLastParticle) {
    const Handle dots = scene()->addChild(emitter("burst 3\nrate 40\nduration 0.26\nlife 1 1"));
    dots->setAutoRemove(true);
    play(0.5f);
    EXPECT_FALSE(dots->isActive());
    EXPECT_EQ(dots->getParticleCount(), 13);
    EXPECT_TRUE(dots->isRunning());
    play(1);
    EXPECT_FALSE(dots->isRunning());

    scene()->addChild(dots)->restart();
    play(kFrame);
    EXPECT_TRUE(dots->isActive());
    EXPECT_GE(dots->getParticleCount(), 3);
}

// At this rate one frame would bring 25,000 particles, so the count of 1000 shows the ceiling.
// Without auto-removal the empty emitter stays in the scene.
TEST_F(EffectsTest, AStoppedEmitterLetsItsParticlesLiveOut) {
    ParticleEmitter* dots = scene()->addChild(emitter("rate 1000000\nduration -1\nlife 1 1"));
    play(0.5f);
    EXPECT_TRUE(dots->isActive());
    dots->stop();
    play(0.25f);
    EXPECT_EQ(dots->getParticleCount(), 1000);
    play(1);
    EXPECT_EQ(dots->getParticleCount(), 0);
    EXPECT_TRUE(dots->isRunning());
}

// After the frame of the burst, 0.5 s at speed 40 gives 20, doubled by the parent's scale to 40.
// The later moves then tell the types apart: Free stays at 0, Relative follows the parent to 100,
// and Grouped adds the emitter's own 10 x 2 to reach 120.
TEST_F(EffectsTest, ThePositionTypeSaysWhatParticlesMoveWith) {
    using Type = ParticleEmitter::PositionType;
    for (const auto& [type, x] : {std::pair{Type::Free, 0}, {Type::Relative, 100}, {Type::Grouped, 120}}) {
        scene()->removeAllChildren();
        Node* parent = scene()->addChild(Node::create());
        parent->setScale(2);
        ParticleEmitter* dots = parent->addChild(emitter("burst 1\nspeed 40 40"));
        dots->setPositionType(type);
        play(kFrame + 0.5f);
        parent->setPositionX(100);
        dots->setPositionX(10);
        EXPECT_THAT(drawn(), ElementsAre(IsAt(x, 40)));
    }
}

TEST_F(EffectsTest, ParticlesTakeAnotherTexture) {
    ParticleEmitter* dots = scene()->addChildAt(emitter("burst 1\nsize 40 40\nlooks 4"), {100, 100});
    dots->setTexture(Texture::create(Image::filled(2, 2, {255, 0, 0, 255})));
    play(0.1f);
    const Image shot = Director::takeScreenshot();
    // The square reaches from 80 to 120, so its corner region is filled while 125 lies outside.
    EXPECT_EQ(shot.at(115, 115), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.at(125, 100).r, 0);
}

TEST_F(EffectsTest, ABadParticleFileLogsOneLineAndMakesNothing) {
    for (const char* lines : {"life 0 0", "rate nan", "looks 0", "size 3", "colour 1", "picture none.png"}) {
        m_log.clear();
        EXPECT_EQ(emitter(lines), nullptr) << lines;
        EXPECT_EQ(m_log.size(), 1u) << lines;
    }
}

TEST_F(EffectsTest, AMovementPlaysPausesAndCompletesOnce) {
    Armature* door = addDoor();
    door->setOnComplete(note("done"));
    play(0.5f);
    EXPECT_THAT(drawn(), ElementsAre(IsAt(0, 0)));

    door->play("open");
    play(0.5f);
    door->pause();
    play(1);
    EXPECT_THAT(drawn(), ElementsAre(IsAt(50, 0), IsAt(0, 50)));
    EXPECT_EQ(takeTrace(), "");

    door->resume();
    play(2);
    EXPECT_THAT(drawn(), ElementsAre(IsAt(100, 0)));
    EXPECT_EQ(takeTrace(), "done");
}

// At 1.25 s the one-second swing is a quarter into its second round, hence y = 25. It moves at all
// because play() also ends the pause.
TEST_F(EffectsTest, AMovementLoopsAsAuthoredUnlessTold) {
    Armature* door = addDoor();
    door->setOnComplete(note("done"));
    door->pause();
    door->play("swing");
    play(1.25f);
    EXPECT_THAT(drawn(), ElementsAre(IsAt(0, 25)));
    door->play("open", Armature::Loop::Forever);
    play(1.25f);
    EXPECT_EQ(takeTrace(), "");
    door->play("swing", Armature::Loop::Once);
    // An unknown name is logged and leaves "swing" running, which still completes.
    door->play("slam");
    play(1.25f);
    EXPECT_EQ(takeTrace(), "done");
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("slam")));
}

TEST_F(EffectsTest, AnArmatureOutlivesItsFileAndTintsItsWholeFigure) {
    Armature* door = addDoor();
    ArmatureLibrary::remove("door.ExportJson");
    EXPECT_EQ(Armature::create("door"), nullptr);

    door->setPosition({20, 100});
    door->setColor(colors::kGreen);
    door->setOnComplete([door] { door->removeFromParent(); });
    door->play("open");
    play(0.5f);
    const Image shot = Director::takeScreenshot();
    EXPECT_EQ(shot.at(70, 100), (Rgba{0, 255, 0, 255}));
    // The second dot is at (20, 150) in the scene. Image rows count from the top, so it is found
    // at row 200 - 150 = 50.
    EXPECT_EQ(shot.at(20, 50), (Rgba{0, 255, 0, 255}));
    play(1);
    EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(EffectsTest, ABadArmatureFileLogsOneLineAndRegistersNothing) {
    const std::string door(kDoor);
    // The faults in turn: a key earlier than the one before it, a part that is not in the sheet, a
    // movement of no length, an absent sheet, a key before its movement, a cut after the first two
    // lines, a cut inside the first key, and another format.
    for (const std::string& text :
         {door + "key 0.5 0 0 1 1 0 1", door + "part knob normal", door + "movement x 0 loop",
          door + "sheet none.plist", "key 0 0 0 1 1 0 1\n" + door, door.substr(0, 33), door.substr(0, 80),
          std::string("{}")}) {
        m_log.clear();
        writeFile("door.ExportJson", text);
        EXPECT_FALSE(ArmatureLibrary::add("door.ExportJson")) << text;
        EXPECT_FALSE(ArmatureLibrary::contains("door"));
        EXPECT_EQ(m_log.size(), 1u) << text;
    }
}

}  // namespace
}  // namespace engine
