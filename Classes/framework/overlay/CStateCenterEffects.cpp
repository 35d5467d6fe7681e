// The tips and effects that the overlay offers every screen.

#include "framework/overlay/CStateCenter.h"
#include "framework/overlay/EffectQueue.h"
#include "ui/Kit.h"
#include "ui/widgets/CJXTip.h"

namespace {

constexpr float kBubbleCycleSeconds = 3;
constexpr int kPositionTipZ = 311;
constexpr float kPositionTipFadeSeconds = 0.5f;

// The number is appended without padding: prefix "hit_" and number 3 give "hit_3.png". Pictures
// must be named that way for both sources.
SpriteFrame* frameOf(const FrameAnimation& animation, uint32_t number) {
    const std::string name = animation.prefix + std::to_string(number) + ".png";
    return animation.fromFrameCache ? GetSpriteFrame(name) : GetSpriteFrameWithTexName(name);
}

}  // namespace

void CStateCenter::setScreenTip(const std::string& text, Rgb color) {
    m_tips->setText(text, color);
}

void CStateCenter::clearScreenTips() {
    m_tips->clearCentreLines();
    m_additionalTips->clearCentreLines();
}

void CStateCenter::setFloatingTip(const std::string& text, Vec2 position, Rgb color) {
    m_tips->setFloatTip(text, position, color);
}

void CStateCenter::setFloatingScreenTip(const std::string& text, Vec2 position, Rgb color) {
    m_tips->setFloatText(text, position, color);
}

void CStateCenter::setScreenAddTip(const std::string& text, Rgb color) {
    m_additionalTips->setText(text, color);
}

void CStateCenter::setFloatingScreenAddTip(const std::string& text, Vec2 position, Rgb color) {
    m_additionalTips->setFloatText(text, position, color);
}

// The label removes itself at the end, so the returned pointer must not be kept beyond the tip's
// life. That life is 1.5 times motion.time plus the fade: a time of 1 gives 0.6 + 0.9 + 0.5 = 2
// seconds.
CJXLabelFont* CStateCenter::setPositionTip(FontStyle font, Vec2 position, const std::string& text,
                                           Node* parent, bool centred, PositionTipMotion motion) {
    CJXLabelFont* label = addLabel(parent, font, text, position, {.z = kPositionTipZ});
    // The label was first placed at the position by its own anchoring; this places it again with
    // its centre there.
    if (centred) SetNodePositionInParentByCenter(label, position);

    const float growing = motion.time * 0.6f;
    const float rising = motion.time * 0.9f;
    // Growth and fade run on the label's children, while the movement below runs on the label
    // itself, so the two sequences play side by side. A motion.scale of 1 still grows the text to
    // one and a half times its size.
    label->runChildAction(act::sequence(act::scaleBy(growing, motion.scale * 1.5f), act::delay(rising),
                                        act::fadeOut(kPositionTipFadeSeconds)));
    // These steps last as long as those of the children's sequence, so the label goes just when
    // the fade is done. Change the timing of both together, or the text is cut off or lingers
    // unseen.
    label->run(act::sequence(act::delay(growing), act::moveBy(rising, {0, motion.rise}),
                             act::delay(kPositionTipFadeSeconds), act::removeSelf()));
    return label;
}

CJXLabelFont* CStateCenter::setPositionTip(FontStyle font, Vec2 position, const std::string& text,
                                           PositionTipMotion motion) {
    // The overlay itself is the parent, so the position is in the overlay's coordinates.
    return setPositionTip(font, position, text, this, false, motion);
}

ParticleEmitter* CStateCenter::playParticle(const std::string& file, Node* parent, Vec2 position, int z,
                                            float scale, Texture* texture, bool autoRemove) {
    ParticleEmitter* emitter = addParticles(parent, file, position, {.scale = scale, .z = z});
    emitter->setTexture(texture);
    emitter->setAutoRemove(autoRemove);
    return emitter;
}

void CStateCenter::registerPlayParticle(const std::string& file, Node* parent, Vec2 position, int z,
                                        float scale, ParticleEmitter::PositionType positionType,
                                        float delay) {
    // Everything is captured by value, the file name included, because the caller's arguments are
    // gone when a delayed effect starts. The raw parent pointer stays good since the queue holds a
    // handle to the parent until then.
    m_effects->playAfter(delay, parent, [=, this] {
        playParticle(file, parent, position, z, scale)->setPositionType(positionType);
    });
}

Sprite* CStateCenter::playAnimation(const FrameAnimation& animation, Node* parent, Vec2 position) {
    Sprite* sprite = addPicture(parent, "", position,
                                {.opacity = animation.opacity, .scale = animation.scale, .z = animation.z});
    setPicture(sprite, frameOf(animation, 1));

    std::vector<SpriteFrame*> frames;
    // Runs from first to first + count - 1: a first of 5 and a count of 3 play pictures 5, 6 and
    // 7.
    for (uint32_t i = 0; i < animation.count; ++i) frames.push_back(frameOf(animation, animation.first + i));
    // The sprite leaves its parent after the last picture, so callers may use the returned pointer
    // only while the animation runs.
    sprite->run(act::sequence(act::animate(frames, animation.frameDelay), act::removeSelf()));
    return sprite;
}

void CStateCenter::registerPlayAnimation(const FrameAnimation& animation, Node* parent, Vec2 position,
                                         float delay) {
    // The animation is copied into the closure, so a caller may pass a temporary.
    m_effects->playAfter(delay, parent, [=, this] { playAnimation(animation, parent, position); });
}

void CStateCenter::registerNumJumpEft(const T_NumJumpEft& number) {
    m_effects->addNumber(number);
}

void CStateCenter::unregisterNumJumpEft(NumJumpKind kind) {
    m_effects->removeNumbers(kind);
}

void CStateCenter::unregisterNumJumpEft(const CJXLabelFont* label) {
    m_effects->removeFirstNumber(label);
}

void CStateCenter::_refreshBubble(float dt) {
    // Keeps the remainder instead of resetting to 0, so the cycle does not drift with the frame
    // rate: 2.9 + 0.2 seconds becomes 0.1.
    m_bubbleSeconds = std::fmod(m_bubbleSeconds + dt, kBubbleCycleSeconds);
}
