/*
 * Shows an armature by running a clock over shared movement data. `play` chooses a movement and
 * rewinds the clock, `update` advances it, and `draw` asks each part for its pose at that time.
 * `m_movement` points into `m_data`, so the two must change together.
 */
#include "engine/effects/Armature.h"

#include <algorithm>

#include "engine/effects/ArmatureData.h"
#include "engine/services/Log.h"

namespace engine {

bool Armature::init(std::string_view name) {
    m_data = ArmatureLibrary::find(name);
    if (!m_data) return false;
    m_name = name;
    // `front()` relies on the loader, which refuses a file without movements.
    m_movement = &m_data->movements.front();
    return true;
}

void Armature::play(std::string_view movement, Loop loop) {
    if (!m_data) return;
    const auto& movements = m_data->movements;
    const auto found = std::find_if(movements.begin(), movements.end(),
                                    [movement](const Movement& each) { return each.name == movement; });
    if (found == movements.end()) {
        logMissingContent(m_name + " movement " + std::string(movement));
        return;
    }
    m_movement = &*found;
    m_looping = loop == Loop::AsAuthored ? found->loops : loop == Loop::Forever;
    m_time = 0;
    m_playing = true;
    m_paused = false;
}

std::string_view Armature::getMovementName() const {
    return m_movement ? m_movement->name : std::string_view{};
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // here, because a removal ends it and armatures are added again
}

void Armature::update(float seconds) {
    if (!isPlaying()) return;
    m_time += seconds;
    if (m_time < m_movement->duration) return;
    if (m_looping) {
        // Keeps the overshoot, so a loop stays in time: 1.25 seconds into a movement of 1 second
        // becomes 0.25.
        m_time = std::fmod(m_time, m_movement->duration);
        return;
    }
    // Held exactly at the end, because a part has no pose after its last key and would vanish.
    m_time = m_movement->duration;
    // Cleared before the callback, so that a `play` inside it is not undone.
    m_playing = false;
    if (const auto onComplete = m_onComplete) onComplete();  // a copy, as it may replace itself
}

void Armature::draw(Canvas& canvas, const Transform& toWorld) {
    if (!m_movement) return;
    for (const MovingPart& part : m_movement->parts) {
        const std::optional<Pose> pose = part.poseAt(m_time);
        if (!pose) continue;
        // Applied from the last factor to the first: the picture is centred on its origin, scaled,
        // rotated, moved to its pose, and then placed in the world.
        const Transform place = toWorld * Transform::translation(pose->position) *
                                Transform::rotation(pose->rotation) *
                                Transform::scaling(pose->scale.x, pose->scale.y) *
                                Transform::translation(-part.frame->getSize().center());
        Rgba tint = getTint();
        // The clamp keeps the product within a byte when a pose asks for an opacity outside 0 to
        // 1; a tint alpha of 200 at 0.5 gives 100.
        tint.a = static_cast<uint8_t>(tint.a * std::clamp(pose->opacity, 0.0f, 1.0f));
        canvas.drawFrame(*part.frame, place, tint, part.blend);
    }
}

}  // namespace engine
