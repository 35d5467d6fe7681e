#pragma once

#include "ui/kit/Effects.h"

/// The two bursts with which something appears on a result screen.
inline void playSparkle(Node* parent, Vec2 at) {
    playParticles(parent, "Particle/StarAppear_0.plist", at);
    playParticles(parent, "Particle/StarAppear_1.plist", at);
}
