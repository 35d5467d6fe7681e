/*
 * Opens the sound device through a chosen SDL driver and checks what plays, what a returned id
 * still controls and what is logged. Each test calls openWith() first, and TearDown closes the
 * audio before the base class clears up.
 */
#include <cstdlib>

#include "engine/services/Audio.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kClick = "Music/click.wav";
constexpr const char* kTune = "Music/menu.wav";

class AudioTest : public EngineTest {
protected:
    bool openWith(const char* driver) {
        // SDL reads this variable when audio is started, so it has to be set before open().
        setenv("SDL_AUDIODRIVER", driver, 1);
        const bool opened = Audio::open();
        // Lines logged while opening are dropped, so that a test sees only its own.
        m_log.clear();
        return opened;
    }

    void TearDown() override {
        Audio::close();
        EngineTest::TearDown();
    }
};

TEST_F(AudioTest, WithoutADeviceAllIsSilentButAMissingFileIsStillNoticed) {
    ASSERT_FALSE(openWith("none"));
    Audio::playMusic(kTune, true);
    // An empty name leaves no line in the log, unlike the missing file below.
    Audio::playMusic("", true);
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::playEffect(kClick), kNoSound);
    Audio::playEffect("Music/none.wav");
    EXPECT_THAT(m_log, ElementsAre("missing content: Music/none.wav"));
}

TEST_F(AudioTest, MusicAndEffectsPauseAndStopApart) {
    ASSERT_TRUE(openWith("dummy"));
    Audio::playMusic(kTune, true);
    const SoundId first = Audio::playEffect(kClick, true);
    const SoundId second = Audio::playEffect(kClick, true);
    Audio::pauseEffect(first);
    Audio::pauseMusic();
    EXPECT_FALSE(Audio::isEffectPlaying(first));
    EXPECT_TRUE(Audio::isEffectPlaying(second));
    EXPECT_FALSE(Audio::isMusicPlaying());

    Audio::resumeMusic();
    Audio::stopAllEffects();
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_FALSE(Audio::isEffectPlaying(second));

    // The id in first is stale by now, as its sound was stopped with the rest: using it must not
    // end the newer sound, even on the same channel.
    const SoundId onFirstsChannel = Audio::playEffect(kClick, true);
    Audio::stopEffect(first);
    EXPECT_TRUE(Audio::isEffectPlaying(onFirstsChannel));
}

TEST_F(AudioTest, ACorruptFileLogsOnceAndPlaysNothing) {
    ASSERT_TRUE(openWith("dummy"));
    writeFile("noise.wav", "RIFF and then nothing of use");
    EXPECT_EQ(Audio::playEffect("noise.wav"), kNoSound);
    EXPECT_EQ(Audio::playEffect("noise.wav"), kNoSound);
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("corrupt sound: noise.wav")));
}

}  // namespace
}  // namespace engine
