/*
 * Draws the filled share of a picture at its natural size, cutting the source area and the place
 * on screen alike, so the picture is uncovered rather than squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;

}  // namespace

ProgressBar* ProgressBar::createWithFrameName(std::string_view name) {
    return create(requireFrame(name));
}

void ProgressBar::setPercentage(float percent) {
    // Nought out of nought is an empty bar.
    m_percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, kFull);
}

void ProgressBar::draw(Canvas& canvas, const Transform& toWorld) {
    if (!getFrame()) return;
    const Rect& picture = getFrame()->getArea();

    Rect place{{}, picture.size};
    const bool isHorizontal = m_from == From::Left || m_from == From::Right;
    (isHorizontal ? place.size.width : place.size.height) *= m_percent / kFull;
    if (m_from == From::Right) place.origin.x = picture.size.width - place.size.width;
    if (m_from == From::Top) place.origin.y = picture.size.height - place.size.height;

    // Picture rows count downward, so y is mirrored. At 25 percent from the bottom, a picture 80
    // high shows its lowest 20 rows at y 0 to 20.
    const Rect area{{picture.minX() + place.minX(), picture.maxY() - place.maxY()}, place.size};
    canvas.drawArea(getTexture(), area, place, withFlips(toWorld, picture.size), getTint(), getBlend());
}

}  // namespace engine
