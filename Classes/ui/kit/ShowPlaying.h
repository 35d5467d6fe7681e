#pragma once

#include "engine/effects/Armature.h"

/// For an armature that waits hidden until its moment.
inline void showPlaying(engine::Armature* armature, std::string_view movement) {
    armature->setVisible(true);
    armature->play(movement);
}
