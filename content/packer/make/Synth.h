#pragma once

#include <string>
#include <vector>

namespace packer {

enum class Wave { Sine, Triangle, Square, Bell, Noise };

/// One sound that swells at once and dies away.
struct Tone {
    Wave wave = Wave::Sine;
    double start = 0;  ///< seconds
    double length = 0;
    double pitch = 0;  ///< hertz; for noise, how bright it is
    double glide = 1;  ///< the pitch at the end, as a factor
    double volume = 1;
};

/// The tones mixed into a WAV file of that many seconds. What rings past the end wraps round to the
/// start, so that a tune loops without a seam.
std::string renderWav(const std::vector<Tone>& tones, double seconds);

}  // namespace packer
