/*
 * Creates particle emitters and armatures by name and places them through addNode.
 */
#include "ui/kit/Effects.h"

namespace {

// Creating by name can give null. The empty effect made in its place lets playParticles call
// setAutoRemove on the result without a check.
template <class Effect>
Effect* createOrEmpty(std::string_view name) {
    if (Effect* effect = Effect::create(name)) return effect;
    logMissingContent(name);
    return Effect::create();
}

}  // namespace

ParticleEmitter* addParticles(Node* parent, std::string_view file, Vec2 at, const NodeOptions& options) {
    return addNode(parent, createOrEmpty<ParticleEmitter>(file), at, options);
}

void playParticles(Node* parent, std::string_view file, Vec2 at, const NodeOptions& options) {
    addParticles(parent, file, at, options)->setAutoRemove(true);
}

Armature* addArmature(Node* parent, std::string_view name, Vec2 at, const NodeOptions& options) {
    return addNode(parent, createOrEmpty<Armature>(name), at, options);
}
