/*
 * Keeps idle sprites, particle emitters and labels on shelves, so that the battle can reuse nodes
 * instead of building new ones. init() stocks the shelves, a get call takes the node at the front,
 * and a recycle call resets the node's look and puts it at the back. Emitters are shelved by id
 * and labels by font style, so a node must come back under the key it was taken with. While a node
 * is out, the pool holds no reference to it.
 */
#include "battle/view/ObjectPool.h"

#include "data/Lookup.h"
#include "data/tables/rows/Codes.h"
#include "engine/effects/ParticleEmitter.h"
#include "ui/widgets/CJXLabelFont.h"

namespace {

constexpr int kPreparedSprites = 60;
constexpr int kPreparedLabels = 12;
constexpr float kUnknownEffectSeconds = 0.01f;

// What each kind gets back on its return differs: an emitter keeps its opacity, a label its scale.
void resetLook(Node* node, Vec2 anchor) {
    node->setAnchorPoint(anchor);
    node->setVisible(true);
    node->setRotation(0);
}

}  // namespace

// Adds up to count new nodes and counts them in made. It stops at the first one that cannot be
// created, so a shelf may end up with fewer.
template <class T>
template <class... Args>
void ObjectPool::Shelf<T>::stock(int count, const Args&... args) {
    for (int i = 0; i < count; ++i) {
        T* node = T::create(args...);
        if (!node) return;
        idle.emplace_back(node);
        ++made;
    }
}

// An empty shelf makes one node on demand, so the prepared number is no upper limit. The result is
// null only if that creation fails.
template <class T>
template <class... Args>
T* ObjectPool::Shelf<T>::take(const Args&... args) {
    if (idle.empty()) stock(1, args...);
    if (idle.empty()) return nullptr;

    T* node = idle.front();
    // The extra reference has to be taken before pop_front() drops the shelf's own, which could
    // otherwise destroy the node.
    node->retain();
    node->autorelease();  // Like a new node, it lasts until the frame ends.
    idle.pop_front();
    return node;
}

ObjectPool::ObjectPool() = default;
ObjectPool::~ObjectPool() = default;

bool ObjectPool::init() {
    logInfo("ObjectPool::init");
    m_sprites.stock(kPreparedSprites);
    // Each kind of particle states how many to prepare, while every font style gets the same
    // twelve.
    for (auto& [id, shelf] : m_particles) shelf.stock(shelf.kind.initialCount, shelf.kind.file);
    for (auto& [style, shelf] : m_labels) shelf.stock(kPreparedLabels, style, "0");
    return true;
}

Sprite* ObjectPool::getSprite() {
    return m_sprites.take();
}

void ObjectPool::recycleSprite(Sprite* sprite) {
    resetLook(sprite, anchors::kCenter);
    sprite->setOpacity(kOpaque);
    sprite->setScale(1);
    sprite->removeFromParent();
    m_sprites.idle.emplace_back(sprite);
}

ParticleEmitter* ObjectPool::getParticleSystemQuard(uint16_t id) {
    // An id without a shelf gives null, so callers have to check the result.
    ParticleShelf* shelf = findIn(m_particles, id);
    return shelf ? shelf->take(shelf->kind.file) : nullptr;
}

float ObjectPool::getParticleSystemQuardTime(uint16_t id) const {
    const ParticleShelf* shelf = findIn(m_particles, id);
    // An unknown id gives 0.01 s, so whoever waits for the effect goes on almost at once.
    return shelf ? shelf->kind.seconds : kUnknownEffectSeconds;
}

void ObjectPool::recycleParticleSystemQuard(ParticleEmitter* emitter, uint16_t id) {
    resetLook(emitter, anchors::kBottomLeft);
    emitter->setScale(1);
    emitter->stop();
    emitter->detachFromParent();
    // An emitter with an unknown id is reset and detached but not kept.
    if (ParticleShelf* shelf = findIn(m_particles, id)) shelf->idle.emplace_back(emitter);
}

CJXLabelFont* ObjectPool::getFont(FontStyle style) {
    Shelf<CJXLabelFont>* shelf = findIn(m_labels, style);
    return shelf ? shelf->take(style, "0") : nullptr;
}

void ObjectPool::recycleFont(CJXLabelFont* label, FontStyle style) {
    resetLook(label, anchors::kBottomLeft);
    label->setOpacity(kOpaque);
    label->setFontSize(1);
    label->removeFromParent();
    if (Shelf<CJXLabelFont>* shelf = findIn(m_labels, style)) shelf->idle.emplace_back(label);
}

// The gap between the two numbers is what is still out: 60 made and 52 idle means 8 in use.
// Particles are not listed.
void ObjectPool::printOut() const {
    logInfo("Sprite count is %d", static_cast<int>(m_sprites.idle.size()));
    logInfo("Sprite max count is %d", m_sprites.made);
    for (const auto& [style, shelf] : m_labels) {
        logInfo("Font Type %d count is %d", codeOf(style), static_cast<int>(shelf.idle.size()));
        logInfo("Font Type %d max count is %d", codeOf(style), shelf.made);
    }
}
