// Music and sound effects. Until the host has opened a device everything here is silent, but files are
// still looked for, so that a missing one shows in every run. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// One play of an effect. It is never reused, so a stale one does nothing.
using SoundId = uint32_t;
inline constexpr SoundId kNoSound = 0;

// An empty file name is ignored. A missing or corrupt file logs one line and plays nothing.
class Audio {
public:
    // For the host. False, with a log line, when there is no device; the game then runs silently.
    static bool open();
    // Stops everything, forgets the loaded files and closes the device.
    static void close();

    static void preloadMusic(std::string_view file);
    // Takes the place of the music that is playing.
    static void playMusic(std::string_view file, bool loop);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static bool isMusicPlaying();

    static void preloadEffect(std::string_view file);
    // `kNoSound` when nothing is heard.
    static SoundId playEffect(std::string_view file, bool loop = false);
    static void stopEffect(SoundId sound);
    static void pauseEffect(SoundId sound);
    static void resumeEffect(SoundId sound);
    static bool isEffectPlaying(SoundId sound);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();

    // From 0 to 1.
    static void setMusicVolume(float volume);
    static void setEffectsVolume(float volume);
};

}  // namespace engine
