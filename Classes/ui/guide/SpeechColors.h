// The colours of whoever speaks in the tutorial's text frame: the guide's character and the story's speakers
// share one frame, so that a scene that passes from one to the other reads as one conversation.
#pragma once

#include "ui/Colors.h"

namespace speech {

inline constexpr engine::Rgb kSpeakerName = engine::colors::kGreen;
inline constexpr engine::Rgb kWords{252, 131, 0};

}  // namespace speech
