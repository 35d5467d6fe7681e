// Every kind of file that the game reads gives way to the next of its name when it cannot be read and
// whoever hears of it takes it away, as the patching does with a damaged patched file.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/effects/ArmatureData.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/services/Audio.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/OutlineFont.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class UnreadableContentTest : public EngineTest {
protected:
    void TearDown() override {
        Audio::close();
        EngineTest::TearDown();
    }
};

// A damaged bitmap font once left a battle's message box without a word, and atlases, outline fonts and
// sounds were not given up at all.
TEST_F(UnreadableContentTest, EachKindGivesWayToThePackagedFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::open());
    struct Kind {
        const char* file;
        std::function<bool()> loads;
    };
    const Kind kinds[] = {
        {"UI/ActivitiesMain.plist", [] { return SpriteFrameCache::addSheet("UI/ActivitiesMain.plist"); }},
        {"myfont/TypeFont5.fnt", [] { return BitmapFont::load("myfont/TypeFont5.fnt") != nullptr; }},
        {"Particle/BossBGPu_0.plist",
         [] { return ParticleRecipe::load("Particle/BossBGPu_0.plist").has_value(); }},
        {"JsEft/Js_Mailbox/Js_Mailbox.ExportJson",
         [] { return ArmatureData::load("JsEft/Js_Mailbox/Js_Mailbox.ExportJson").has_value(); }},
        {"fonts/Arial.ttf", [] { return OutlineFont::load("Arial", 20) != nullptr; }},
        {"Music/click.wav", [] { return Audio::playEffect("Music/click.wav") != kNoSound; }},
        {"Music/menu.wav",
         [] {
             Audio::playMusic("Music/menu.wav", true);
             return Audio::isMusicPlaying();
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.file);
        std::filesystem::create_directories(std::filesystem::path(m_folder.path() + kind.file).parent_path());
        writeFile(kind.file, "nonsense 1 2 3\nmore nonsense\n");
        std::vector<std::string> told;
        Files::onUnreadable([&](const std::string& path) {
            told.push_back(path);
            return std::filesystem::remove(path);
        });
        EXPECT_TRUE(kind.loads());
        EXPECT_THAT(told, testing::ElementsAre(m_folder.path() + kind.file));
        EXPECT_EQ(Files::resolve(kind.file), Files::searchPaths().back() + kind.file);
    }
}

}  // namespace
}  // namespace engine
