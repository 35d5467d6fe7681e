/*
 * Renders tones into a mono WAV file with 16 bits per sample. renderWav adds the tones up in one
 * buffer of doubles, squeezes the sums into range and wraps the bytes in RIFF chunks. Each tone
 * has its own Oscillator, whose state moves on by one sample per call.
 */
#include "content/packer/make/Synth.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace packer {
namespace {

constexpr int kSampleRate = 22050;
// Fades a tone in over about 88 samples, as a sudden start would click.
constexpr double kAttackSeconds = 0.004;
constexpr double kHeadroom = 0.45;

class Oscillator {
public:
    double next(Wave wave, double pitch) {
        // Adding up the phase, instead of computing it from the time, keeps the wave unbroken
        // while the pitch glides.
        m_phase = std::fmod(m_phase + pitch / kSampleRate, 1);
        switch (wave) {
            case Wave::Sine: return harmonic(1);
            case Wave::Triangle: return 4 * std::abs(m_phase - 0.5) - 1;
            case Wave::Square: return 0.7 * (harmonic(1) + harmonic(3) / 3 + harmonic(5) / 6);
            case Wave::Bell: return 0.75 * harmonic(1) + 0.25 * harmonic(2) + 0.1 * harmonic(4);
            case Wave::Noise: return noise(pitch);
        }
        return 0;
    }

private:
    double harmonic(int number) const { return std::sin(2 * std::numbers::pi * number * m_phase); }

    /// White noise through a low-pass filter, brought back to about the same loudness.
    double noise(double pitch) {
        // The pitch must be above 0, because the result is divided by the root of this. From about
        // 5512 Hz up it is 1 and the noise passes unfiltered.
        const double openness = std::min(1.0, 4 * pitch / kSampleRate);
        m_filtered += openness * (static_cast<double>(m_random() % 2001) / 1000 - 1 - m_filtered);
        return m_filtered / std::sqrt(openness);
    }

    double m_phase = 0;
    double m_filtered = 0;
    // Keeps its default seed, so the same tones give the same bytes on each run.
    std::minstd_rand m_random;
};

void mixIn(std::vector<double>& samples, const Tone& tone) {
    const auto first = static_cast<size_t>(tone.start * kSampleRate);
    const auto count = static_cast<int>(tone.length * kSampleRate);
    Oscillator oscillator;
    for (int index = 0; index < count; ++index) {
        const double share = 1.0 * index / count;
        // The attack rises in a line, and the squared decay falls to a quarter by the middle of
        // the tone.
        const double envelope =
            std::min(1.0, index / (kAttackSeconds * kSampleRate)) * (1 - share) * (1 - share);
        const double pitch = tone.pitch * std::lerp(1.0, tone.glide, share);
        // Whatever passes the end wraps around to the start, which makes loops seamless. The
        // buffer must not be empty.
        samples[(first + index) % samples.size()] +=
            tone.volume * envelope * oscillator.next(tone.wave, pitch);
    }
}

// Writes the lowest byte first, as WAV wants it: 22050 is 0x5622 and becomes 22 56.
void append(std::string& bytes, size_t value, int width) {
    for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(value >> 8 * byte);
}

// Adds no padding, which RIFF asks for after bodies of odd length; the format takes 16 bytes and
// the samples two each, so both are even.
std::string chunk(const std::string& type, const std::string& body) {
    std::string bytes = type;
    append(bytes, body.size(), 4);
    return bytes + body;
}

std::string monoFormat() {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    std::string format;
    append(format, kPcm, 2);
    append(format, kChannels, 2);
    append(format, kSampleRate, 4);
    append(format, kSampleRate * kBytesPerSample, 4);
    append(format, kBytesPerSample, 2);
    append(format, 8 * kBytesPerSample, 2);
    return format;
}

}  // namespace

std::string renderWav(const std::vector<Tone>& tones, double seconds) {
    // The extra sample keeps the buffer from being empty, however short the sound.
    std::vector<double> samples(static_cast<size_t>(seconds * kSampleRate) + 1);
    for (const Tone& tone : tones) mixIn(samples, tone);
    std::string data;
    for (const double sample : samples) {
        // The curve squeezes peaks that would otherwise clip.
        append(data, static_cast<uint16_t>(std::lround(std::tanh(sample * kHeadroom) * INT16_MAX)), 2);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoFormat()) + chunk("data", data));
}

}  // namespace packer
