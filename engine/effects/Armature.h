#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/effects/ArmatureLibrary.h"
#include "engine/scene/Node.h"

namespace engine {

struct Movement;

/// A figure of moving pictures around its origin, with named movements (see `ArmatureData`). Its colour
/// and opacity reach the whole figure. Until it plays, it shows the start of its first movement.
class Armature : public Creatable<Armature, Node> {
public:
    enum class Loop { AsAuthored, Once, Forever };

    /// Empty: it shows and plays nothing.
    bool init() override { return true; }
    /// Fails, without a log line, when the library has no armature of this name.
    bool init(std::string_view name);

    /// Plays a movement from its start, also after a pause. One that does not loop stays on its last
    /// pose. An unknown movement is logged as missing content and changes nothing.
    void play(std::string_view movement, Loop loop = Loop::AsAuthored);
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    /// Whether a movement is under way and not paused.
    bool isPlaying() const { return m_playing && !m_paused; }
    std::string_view getMovementName() const;

    /// Called when a movement that does not loop reaches its end.
    void setOnComplete(std::function<void()> onComplete) { m_onComplete = std::move(onComplete); }

    void onEnter() override;
    void update(float seconds) override;
    std::string_view getPictureName() const override { return m_name; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::string m_name;
    std::shared_ptr<const ArmatureData> m_data;
    const Movement* m_movement = nullptr;
    std::function<void()> m_onComplete;
    float m_time = 0;
    bool m_looping = false;
    bool m_playing = false;
    bool m_paused = false;
};

}  // namespace engine
