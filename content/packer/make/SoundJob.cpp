/*
 * Turns a description into a list of tones for renderWav. Each phrase becomes a voice, either a
 * preset effect or a row of notes, and the voices sound together. `loop` and `step` are read from
 * the first phrase but hold for the whole sound. Times are in seconds, and a tone starts relative
 * to its voice until soundJob lays out the rounds.
 */
#include <cmath>

#include "content/packer/make/Job.h"
#include "content/packer/make/Synth.h"
#include "content/packer/source/Phrase.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

struct Preset {
    std::string_view name;
    Tone tone;
};

// The glide is the factor that the pitch reaches at the end of the tone: `pop` rises from 380 to
// 988.
constexpr Preset kPresets[]{
    {"blip", {.wave = Wave::Triangle, .length = 0.08, .pitch = 880, .glide = 1.1}},
    {"pop", {.wave = Wave::Sine, .length = 0.1, .pitch = 380, .glide = 2.6}},
    {"ding", {.wave = Wave::Bell, .length = 0.45, .pitch = 1320}},
    {"thud", {.wave = Wave::Sine, .length = 0.18, .pitch = 170, .glide = 0.3, .volume = 1.6}},
    {"hit", {.wave = Wave::Noise, .length = 0.12, .pitch = 2200, .glide = 0.15}},
    {"boom", {.wave = Wave::Noise, .length = 0.7, .pitch = 500, .glide = 0.1, .volume = 1.5}},
    {"whoosh", {.wave = Wave::Noise, .length = 0.35, .pitch = 200, .glide = 12, .volume = 0.8}},
    {"zap", {.wave = Wave::Square, .length = 0.25, .pitch = 1500, .glide = 0.15, .volume = 0.7}},
    {"rise", {.wave = Wave::Triangle, .length = 0.6, .pitch = 260, .glide = 5}},
    {"fall", {.wave = Wave::Triangle, .length = 0.6, .pitch = 700, .glide = 0.15}},
};

struct Instrument {
    std::string_view name;
    Wave wave;
};

constexpr Instrument kInstruments[]{{"bell", Wave::Bell},
                                    {"flute", Wave::Sine},
                                    {"bass", Wave::Triangle},
                                    {"horn", Wave::Square},
                                    {"drum", Wave::Noise}};

/// A note such as `C5`, `F#4` or `Bb3`.
double pitchOf(const std::string& note) {
    // The position of a letter is its semitone above C, and the blanks stand for the sharps: E is
    // at 4, F at 5. The note must not be empty; readNotes leaves out empty ones.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const size_t semitone = kSemitones.find(note.front());
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int octave = note.back() - '0';
    if (semitone == std::string_view::npos || note.size() != (accidental ? 3 : 2) || octave < 0 ||
        octave > 8) {
        throw Mistake(quote(note) + " is no note; write C5, F#4 or Bb3, - to hold and . to rest");
    }
    constexpr int kSemitoneOfA4 = 4 * 12 + 9;
    // C5 is 5 * 12 + 0 - 57 = 3 semitones above A4, about 523 Hz. Without the cast the sum would
    // be unsigned and wrap around for notes below A4.
    return 440 * std::exp2((octave * 12 + static_cast<int>(semitone) + accidental - kSemitoneOfA4) / 12.0);
}

/// The tones of one phrase.
struct Voice {
    std::vector<Tone> tones;
    // How far the voice has run, delay included. Loops use it as the period, so it may be shorter
    // than the ringing of the last tone.
    double seconds = 0;
};

// With a step of 0.1, `C5 - . E5` gives a C5 from 0 with a length of 0.15 + 0.1 = 0.25, an E5 from
// 0.3, and 0.4 seconds in all. Bars take no time.
Voice readNotes(const std::string& notes, Wave wave, double step) {
    constexpr double kRingOn = 1.5;  // in steps, so that neighbours overlap a little
    Voice voice;
    for (const std::string& note : split(notes, ' ')) {
        if (note.empty() || note == "|") continue;
        // A hold with no tone before it goes on to pitchOf, which refuses it.
        if (note == "-" && !voice.tones.empty()) {
            voice.tones.back().length += step;
        } else if (note != ".") {
            const double length = wave == Wave::Noise ? step / 2 : step * kRingOn;
            voice.tones.push_back(
                {.wave = wave, .start = voice.seconds, .length = length, .pitch = pitchOf(note)});
        }
        voice.seconds += step;
    }
    if (voice.tones.empty()) throw Mistake("there are no notes between the quotation marks");
    return voice;
}

Voice readEffect(Phrase& phrase) {
    Tone tone = named(kPresets, phrase.word(), "sound preset").tone;
    tone.pitch = phrase.number("pitch", tone.pitch, 20, 10'000);
    tone.length = phrase.number("time", tone.length, 0.01, 10);
    return {{tone}, tone.length};
}

Voice readVoice(Phrase& phrase, double step) {
    const std::string notes = phrase.caption();
    // Text between quotation marks makes the phrase a tune, for which the word names the
    // instrument; without it the word names an effect.
    Voice voice = notes.empty()
                      ? readEffect(phrase)
                      : readNotes(notes, named(kInstruments, phrase.word("bell"), "instrument").wave, step);
    const double delay = phrase.number("from", 0, 0, 60);
    const double volume = phrase.number("volume", 1, 0, 4);
    for (Tone& tone : voice.tones) {
        tone.start += delay;
        tone.volume *= volume;
    }
    // The delay belongs to the period, so in a loop it comes back with every round.
    voice.seconds += delay;
    phrase.finish();
    return voice;
}

}  // namespace

Job soundJob(const Entry& entry) {
    std::vector<Phrase> phrases = Phrase::parse(entry.description);
    // Taken before readVoice, which finishes the phrase.
    const bool loop = phrases.front().flag("loop");
    const double step = phrases.front().number("step", 0.1, 0.02, 2);
    std::vector<Voice> voices;
    double seconds = 0;
    for (Phrase& phrase : phrases)
        seconds = std::max(seconds, voices.emplace_back(readVoice(phrase, step)).seconds);

    // In a loop the shorter voices repeat; any other sound lasts until its last tone has died away.
    std::vector<Tone> tones;
    for (const Voice& voice : voices) {
        // A voice of 0.4 seconds plays four times beside one of 1.6. Rounding keeps a quotient
        // just under 4 from losing a round.
        const long rounds = loop ? std::lround(seconds / voice.seconds) : 1;
        for (int round = 0; round < rounds; ++round) {
            for (Tone tone : voice.tones) {
                tone.start += round * voice.seconds;
                // The last note rings on for longer than its step, so the sound is extended to
                // fit. A loop keeps its length, and mixIn carries the rest over to its beginning.
                if (!loop) seconds = std::max(seconds, tone.start + tone.length);
                tones.push_back(tone);
            }
        }
    }
    return {
        entry.place, {entry.name}, entry.description, [=] { return std::vector{renderWav(tones, seconds)}; }};
}

}  // namespace packer
