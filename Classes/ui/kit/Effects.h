#pragma once

#include <string_view>

#include "engine/effects/Armature.h"
#include "engine/effects/ParticleEmitter.h"
#include "ui/kit/Builders.h"

// Particles and skeletal animations by name. A missing file is logged and gives one that shows nothing.

/// An emitter that stays until it is removed: `addParticles(layer, "Particle/Train.plist", at)`.
ParticleEmitter* addParticles(Node* parent, std::string_view file, Vec2 at, const NodeOptions& options = {});
/// One that removes itself when it has burnt out.
void playParticles(Node* parent, std::string_view file, Vec2 at, const NodeOptions& options = {});
/// An armature at rest, to be played by its owner.
Armature* addArmature(Node* parent, std::string_view name, Vec2 at, const NodeOptions& options = {});
