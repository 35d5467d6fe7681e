/*
 * Checks which sounds the manager tries to play, without any sound being heard. The fixture writes
 * a small sound table, lets the shared manager read it and then gathers the log's lines about
 * missing content; since no sound file exists, each attempt leaves one line. The tests play
 * through the manager and the helpers, flip the player's switches and compare the lines in order.
 */
#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/audio/AudioManager.h"

using engine::Files;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

/// None of the table's files exists, so the log tells which ones the manager tried to play.
class SoundTable : public testing::Test {
protected:
    SoundTable() {
        Files::setFolders(m_folder.path(), m_folder.path() + "Music");
        engine::Settings::load();
        // Row 15 stands twice and the later one counts, so a click looks for "click" and not for
        // "old".
        Files::replace(m_folder.path() + "Music/music.xml", R"(<r><sounds>
            <s id="1" type="0" file="battle"/><s id="13" type="0" file="menu"/>
            <s id="15" type="1" file="old"/><s id="15" type="1" file="click"/>
            <s id="27" type="1" file="aim" GapTime="2000000000"/>
            <s id="257" type="0" file="wide"/></sounds></r>)");
        // The table must be written before this call reads it, and the sink set after it hears
        // only what the tests play.
        audio.Init();
        engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::MissingContent) played.emplace_back(line);
        });
    }
    // The sink holds this fixture's address, so it must be gone before the fixture is.
    ~SoundTable() override { engine::setLogSink({}); }

    AudioManager& audio = *AudioManager::Instance();
    std::vector<std::string> played;

private:
    engine::TemporaryFolder m_folder;
};

TEST_F(SoundTable, MusicObeysItsSwitch) {
    audio.PlayBGMusic(MusicID::MenuMusic);
    // Asking again for the music that is already current starts nothing, hence a single "menu"
    // line.
    audio.PlayBGMusic(MusicID::MenuMusic);
    audio.PlayBGMusic(MusicID::BattleMusic);  // row 257 shares its low byte
    EXPECT_THAT(played, ElementsAre(EndsWith("Music/menu"), EndsWith("Music/battle")));

    player().setOpenSound(false);
    audio.PlayBGMusic(MusicID::MenuMusic);
    // A request made while music is off does not even change the current music.
    EXPECT_EQ(audio.getCurrentMusic(), MusicID::BattleMusic);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(SoundTable, AnEffectStartsItsGapEvenWhileSwitchedOff) {
    player().setOpenAudioEffect(false);
    playSound(MusicID::AimTurn);
    playClick();
    EXPECT_THAT(played, IsEmpty());

    player().setOpenAudioEffect(true);
    // The attempt made while switched off began the row's huge gap, so this one is still inside it
    // and stays silent.
    playSound(MusicID::AimTurn);
    playSound(MusicID::Victory);  // not in the table
    playClick();
    EXPECT_THAT(played, ElementsAre(EndsWith("Music/click")));
}

TEST_F(SoundTable, LoadingCountsEachRowOnce) {
    int total = 0;
    for (bool done = false; !done;) {
        int found = 0;
        done = audio.LoadMusic(found);
        total += found;
    }
    // The table has six rows but five different ids: 1, 13, 15, 27 and 257.
    EXPECT_EQ(total, 5);
}

}  // namespace
