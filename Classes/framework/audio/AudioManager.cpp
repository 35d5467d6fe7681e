/*
 * Reads the sound table and plays its rows through the engine's Audio, as background music or as
 * effects. Init has to fill the table first, since plays look their file up there. Music is
 * tracked as one current id, which keeps a repeated request from restarting it. Effects are
 * tracked by id, with the last voice for pausing and stopping and the last play time for the gap.
 * The player's two switches are asked at the time of each play.
 */
#include "framework/audio/AudioManager.h"

#include <ctime>

#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "engine/services/Audio.h"
#include "engine/services/Log.h"
#include "framework/config/Tinyxml_loader.h"

using engine::Audio;

namespace {

const std::string kFolder = "Music/";

bool musicOn() {
    return player().isOpenSound();
}

bool effectsOn() {
    return player().isOpenAudioEffect();
}

// NaN fails both comparisons and is therefore refused as well.
bool isVolume(float volume) {
    return volume >= 0 && volume <= 1;
}

}  // namespace

void playSound(MusicID id) {
    AudioManager::Instance()->PlayAudioEffect(id);
}

bool AudioManager::Init() {
    engine::logInfo("AudioManager::Init");
    const auto document = Tinyxml_loader::LoadTiXmlCodument(kFolder + "music.xml");
    for (const TiXmlElement* row : xml::children(xml::child(xml::rootOf(document)))) {
        // In 16 bits: a row beyond 255 stays under its own number, where no sound asks for it.
        m_table[static_cast<uint16_t>(xml::numberAttribute(*row, "id"))] = {
            .isEffect = xml::numberAttribute(*row, "type") != 0,
            .file = xml::attribute(*row, "file"),
            .gapTime = xml::numberAttribute(*row, "GapTime"),
        };
    }
    return true;
}

void AudioManager::LoadBgMusic() {
    if (m_table.empty()) return;
    // The map is sorted, so this is the row with the lowest id, not the first row of the file.
    const T_MusicInfo& first = m_table.begin()->second;
    if (first.isEffect) {
        Audio::preloadEffect(fileOf(first));
    } else {
        Audio::preloadMusic(fileOf(first));
    }
}

// Takes one call more than there are rows: with 3 rows, the first three calls set `found` to 1 and
// return false, and the fourth leaves it alone and returns true. The units thus add up to
// getMusicCount().
bool AudioManager::LoadMusic(int& found) {
    if (m_preloadPosition > m_table.size()) return true;
    if (m_preloadPosition < m_table.size()) found = 1;
    return ++m_preloadPosition > m_table.size();
}

void AudioManager::PlayBGMusic(MusicID id, bool loop) {
    // With music switched off the current id stays unchanged, so the same request can start the
    // music once the switch is on.
    if (!musicOn() || id == m_currentMusic) return;
    Audio::playMusic(_getMusicFile(id), loop);
    m_currentMusic = id;
}

void AudioManager::StopBGMusic() {
    Audio::stopMusic();
    // Forgetting the id lets the same music be started again. Pausing keeps it, so paused music
    // continues through ResumeBGMusic, not PlayBGMusic.
    m_currentMusic = MusicID::None;
}

void AudioManager::PauseBGMusic() {
    Audio::pauseMusic();
}

void AudioManager::ResumeBGMusic() {
    if (musicOn()) Audio::resumeMusic();
}

void AudioManager::PlayAudioEffect(MusicID id, bool loop) {
    const T_MusicInfo* info = _getMusicInfo(id);
    // The gap is checked before the switch, so a play that the switch silences still starts a new
    // gap.
    if (!info || !startGap(id, *info) || !effectsOn()) return;
    m_lastVoices[id] = Audio::playEffect(fileOf(*info), loop);
}

void AudioManager::PauseAudioEffect(MusicID id) {
    Audio::pauseEffect(lastVoiceOf(id));
}

void AudioManager::ResumeAudioEffect(MusicID id) {
    if (effectsOn()) Audio::resumeEffect(lastVoiceOf(id));
}

void AudioManager::StopAudioEffect(MusicID id) {
    if (effectsOn()) Audio::stopEffect(lastVoiceOf(id));
}

void AudioManager::PauseAllEffects() {
    Audio::pauseAllEffects();
}

void AudioManager::ResumeAllEffects() {
    if (effectsOn()) Audio::resumeAllEffects();
}

void AudioManager::StopAllEffects() {
    if (effectsOn()) Audio::stopAllEffects();
}

void AudioManager::SetBGMusicVolume(float volume) {
    if (isVolume(volume)) Audio::setMusicVolume(volume);
}

void AudioManager::SetAudioEffectsVolume(float volume) {
    if (isVolume(volume)) Audio::setEffectsVolume(volume);
}

const T_MusicInfo* AudioManager::_getMusicInfo(MusicID id) const {
    return findIn(m_table, static_cast<uint16_t>(id));
}

std::string AudioManager::_getMusicFile(MusicID id) const {
    const T_MusicInfo* info = _getMusicInfo(id);
    return info ? fileOf(*info) : std::string();
}

std::string AudioManager::fileOf(const T_MusicInfo& info) {
    return kFolder + info.file;
}

bool AudioManager::startGap(MusicID id, const T_MusicInfo& info) {
    // Processor time, kept on purpose: the sound table's gaps are counted in it, not in the wall clock's.
    const int64_t now = std::clock();
    const auto last = m_lastPlays.find(id);
    // A refused play does not extend the gap. With a gap of 100 and a last play at 1000, a play at
    // 1050 is refused and one at 1100 goes through. The first play of an id has no gap to wait
    // for.
    if (last != m_lastPlays.end() && now - last->second < info.gapTime) return false;
    m_lastPlays[id] = now;
    return true;
}

uint32_t AudioManager::lastVoiceOf(MusicID id) const {
    const auto voice = m_lastVoices.find(id);
    return voice == m_lastVoices.end() ? engine::kNoSound : voice->second;
}
