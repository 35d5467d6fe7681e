#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Loaded files by path. A failure is kept as null, so that it is logged once.
template <class Sound, void (*release)(Sound*)>
class SoundCache {
public:
    // The first file of that name that loads; one that does not gives way where it can
    // (Files::resolveAccepted).
    Sound* get(std::string_view file, Sound* (*load)(const char*)) {
        Sound* sound = nullptr;
        // A file that failed before has been told of.
        const auto loads = [&](const std::string& path) {
            const auto [found, isNew] = m_sounds.try_emplace(path, nullptr, release);
            if (isNew) {
                found->second.reset(load(path.c_str()));
                if (!found->second)
                    logError("corrupt sound: %s (%s)", std::string(file).c_str(), Mix_GetError());
            }
            sound = found->second.get();
            return sound != nullptr || !isNew;
        };
        if (Files::resolveAccepted(file, loads).empty()) logMissingContent(file);
        return sound;
    }

private:
    using Owner = std::unique_ptr<Sound, decltype(release)>;
    std::map<std::string, Owner> m_sounds;
};

// What exists while the device is open.
struct Mixer {
    SoundCache<Mix_Music, Mix_FreeMusic> music;
    SoundCache<Mix_Chunk, Mix_FreeChunk> effects;
    std::array<SoundId, kChannels> soundOnChannel{};
    // The mixer marks a paused channel with the time of the pause, so a pause in the device's first
    // millisecond would not count as one. Whether a channel is paused is kept here instead.
    std::array<bool, kChannels> pausedChannel{};
};

// Not an owning static: at exit the mixer's thread may still be reading the sounds.
Mixer* g_mixer = nullptr;
SoundId g_lastSound = kNoSound;

// Without a device nothing is loaded, but a missing file is still noticed.
bool isPlayable(std::string_view file) {
    if (file.empty()) return false;
    if (g_mixer) return true;
    if (!Files::exists(file)) logMissingContent(file);
    return false;
}

Mix_Music* loadMusic(std::string_view file) {
    return isPlayable(file) ? g_mixer->music.get(file, Mix_LoadMUS) : nullptr;
}

Mix_Chunk* loadEffect(std::string_view file) {
    return isPlayable(file) ? g_mixer->effects.get(file, Mix_LoadWAV) : nullptr;
}

template <class Operation>
void onChannelOf(SoundId sound, Operation operation) {
    if (!g_mixer || sound == kNoSound) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (g_mixer->soundOnChannel[channel] == sound) operation(channel);
    }
}

template <class Operation>
void setPaused(int channel, bool paused, Operation operation) {
    operation(channel);
    g_mixer->pausedChannel[channel] = paused;
}

int toMixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0;
}

// False with SDL's error set.
bool startMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // With no card at all, opening the default device fills the terminal with the sound library's own
    // complaints. A count of none (-1 would mean that it cannot be known) is asked first.
    if (SDL_GetNumAudioDevices(0) == 0) {
        SDL_SetError("no sound device");
    } else if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

bool Audio::open() {
    if (g_mixer) return true;
    if (!startMixer()) {
        logError("%s: the game runs silent", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    g_mixer = new Mixer;
    return true;
}

void Audio::close() {
    if (!g_mixer) return;
    stopMusic();
    stopAllEffects();
    delete std::exchange(g_mixer, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::preloadMusic(std::string_view file) {
    loadMusic(file);
}

void Audio::playMusic(std::string_view file, bool loop) {
    if (file.empty()) return;
    stopMusic();
    if (Mix_Music* music = loadMusic(file)) Mix_PlayMusic(music, loop ? kForever : 1);
}

void Audio::stopMusic() {
    if (g_mixer) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    if (g_mixer) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (g_mixer) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() {
    return g_mixer && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void Audio::preloadEffect(std::string_view file) {
    loadEffect(file);
}

SoundId Audio::playEffect(std::string_view file, bool loop) {
    constexpr int kFirstFreeChannel = -1;
    Mix_Chunk* effect = loadEffect(file);
    const int channel = effect ? Mix_PlayChannel(kFirstFreeChannel, effect, loop ? kForever : 0) : -1;
    if (channel < 0) return kNoSound;
    g_mixer->pausedChannel[channel] = false;
    return g_mixer->soundOnChannel[channel] = ++g_lastSound;
}

void Audio::stopEffect(SoundId sound) {
    onChannelOf(sound, [](int channel) { setPaused(channel, false, Mix_HaltChannel); });
}

void Audio::pauseEffect(SoundId sound) {
    onChannelOf(sound, [](int channel) { setPaused(channel, Mix_Playing(channel) != 0, Mix_Pause); });
}

void Audio::resumeEffect(SoundId sound) {
    onChannelOf(sound, [](int channel) { setPaused(channel, false, Mix_Resume); });
}

bool Audio::isEffectPlaying(SoundId sound) {
    bool playing = false;
    onChannelOf(sound,
                [&](int channel) { playing = Mix_Playing(channel) && !g_mixer->pausedChannel[channel]; });
    return playing;
}

void Audio::stopAllEffects() {
    if (!g_mixer) return;
    Mix_HaltChannel(kAllChannels);
    g_mixer->pausedChannel.fill(false);
}

void Audio::pauseAllEffects() {
    if (!g_mixer) return;
    Mix_Pause(kAllChannels);
    for (int channel = 0; channel < kChannels; ++channel)
        g_mixer->pausedChannel[channel] = Mix_Playing(channel) != 0;
}

void Audio::resumeAllEffects() {
    if (!g_mixer) return;
    Mix_Resume(kAllChannels);
    g_mixer->pausedChannel.fill(false);
}

void Audio::setMusicVolume(float volume) {
    if (g_mixer) Mix_VolumeMusic(toMixerVolume(volume));
}

void Audio::setEffectsVolume(float volume) {
    if (g_mixer) Mix_Volume(kAllChannels, toMixerVolume(volume));
}

}  // namespace engine
