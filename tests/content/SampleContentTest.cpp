/*
 * Puts the sample content through the real loaders, chosen by file ending, under SDL's dummy sound
 * driver. The log is cleared once sound is open and must still be empty at the end, so a complaint
 * fails the test even where the loader returned success.
 */
#include <cstdlib>

#include "content/packer/source/Text.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/services/Audio.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using SampleContentTest = EngineTest;

bool loads(const std::string& file) {
    if (file.ends_with(".ExportJson")) return ArmatureLibrary::add(file);
    if (file.ends_with(".fnt")) return BitmapLabel::create("Aa 09", file) != nullptr;
    // A sound goes on to the next line and counts as loaded, so trouble with it can show only in
    // the log.
    if (file.ends_with(".wav")) Audio::preloadEffect(file);
    if (!file.ends_with(".plist")) return true;
    const bool particles = Files::exists(packer::stemOf(file) + ".particles.png");
    return particles ? ParticleEmitter::create(file) != nullptr : SpriteFrameCache::addSheet(file);
}

TEST_F(SampleContentTest, TheEngineLoadsEverySheetFontEffectAndSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::open());
    m_log.clear();
    const auto files = packer::listFiles("content");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) EXPECT_TRUE(loads(file)) << file;

    // Splitting at the quotes turns attribute values into whole pieces: file="a.wav" yields a.wav.
    const auto table = packer::split(Files::read("Music/music.xml").value(), '"');
    for (const std::string& value : table) {
        if (value.ends_with(".wav")) Audio::preloadEffect("Music/" + value);
    }
    Audio::close();
    EXPECT_THAT(m_log, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
