#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/Singleton.h"
#include "framework/audio/Sound.h"

/// One row of "Music/music.xml".
struct T_MusicInfo {
    bool isEffect = false;
    std::string file;
    int gapTime = 0;  ///< the least time between two plays of an effect, in `clock()` ticks
};

/// Plays music and effects by id, within the player's two sound switches.
class AudioManager : public Singleton<AudioManager, Lifetime::Login> {
public:
    bool Init();
    /// Preloads the table's first entry.
    void LoadBgMusic();
    /// One step of the loading screen's walk over the table; true when it has passed the end.
    bool LoadMusic(int& found);
    int getMusicCount() const { return static_cast<int>(m_table.size()); }

    /// Does nothing when that music is already playing.
    void PlayBGMusic(MusicID id, bool loop = true);
    void StopBGMusic();
    void PauseBGMusic();
    void ResumeBGMusic();
    MusicID getCurrentMusic() const { return m_currentMusic; }

    void PlayAudioEffect(MusicID id, bool loop = false);
    /// These three act on the last play of the effect.
    void PauseAudioEffect(MusicID id);
    void ResumeAudioEffect(MusicID id);
    void StopAudioEffect(MusicID id);
    void PauseAllEffects();
    void ResumeAllEffects();
    void StopAllEffects();

    /// A volume outside 0 to 1 is ignored.
    void SetBGMusicVolume(float volume);
    void SetAudioEffectsVolume(float volume);

private:
    const T_MusicInfo* _getMusicInfo(MusicID id) const;
    std::string _getMusicFile(MusicID id) const;
    static std::string fileOf(const T_MusicInfo& info);
    /// False while the effect's gap since its last play is still running; otherwise starts a new gap.
    bool startGap(MusicID id, const T_MusicInfo& info);
    uint32_t lastVoiceOf(MusicID id) const;

    /// By the row's id, which may be wider than a `MusicID`: such a row can never play, but it must not
    /// take the place of the row whose id has the same low byte.
    std::map<uint16_t, T_MusicInfo> m_table;
    size_t m_preloadPosition = 0;
    MusicID m_currentMusic = MusicID::None;
    std::map<MusicID, uint32_t> m_lastVoices;
    std::map<MusicID, int64_t> m_lastPlays;
};
