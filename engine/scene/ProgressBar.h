#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that shows only a part of its picture, growing from one edge. Created like a sprite; it
/// starts at 0 percent and fills from the left.
class ProgressBar : public Creatable<ProgressBar, Sprite> {
public:
    enum class From { Left, Right, Bottom, Top };

    static ProgressBar* createWithFrameName(std::string_view name);

    /// Clamped to 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const { return m_percent; }
    void setFillsFrom(From edge) { m_from = edge; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    float m_percent = 0;
    From m_from = From::Left;
};

}  // namespace engine
