/*
 * Puts a plate with two lines of text on a layer over the running scene and schedules its fade and
 * removal at once, so callers keep nothing to clean up; without a running scene the notice is
 * dropped.
 */
#include "desktop/HostNotice.h"

#include "engine/app/Director.h"
#include "ui/Kit.h"
#include "ui/widgets/CJXTip.h"

namespace desktop {
namespace {

constexpr int kOverEverything = 100000;
constexpr Vec2 kAt{320, 480};
constexpr Size kPlate{600, 110};
constexpr float kWidest = 560;
constexpr float kShownSeconds = 3;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void showHostNotice(std::string_view heading, std::string_view detail) {
    Scene* scene = Director::getRunningScene();
    if (!scene) return;
    Layer* layer = addCenterLayer(scene);
    layer->setZOrder(kOverEverything);
    NineSlice* plate = addPanel(layer, CJXTip::kPlatePicture, kAt, kPlate);
    CJXLabelFont* title = addLabel(layer, FontStyle::Text30, std::string(heading), kAt + Vec2{0, 22},
                                   {.color = colors::kYellow, .maxWidth = kWidest});
    CJXLabelFont* line =
        addLabel(layer, FontStyle::Text22, std::string(detail), kAt - Vec2{0, 22}, {.maxWidth = kWidest});
    // Each part fades by itself. The layer waits for 3 + 0.5 = 3.5 seconds, so it is removed only
    // once the fades have had their time.
    for (Node* part : std::initializer_list<Node*>{plate, title, line}) {
        part->run(act::sequence(act::delay(kShownSeconds), act::fadeOut(kFadeSeconds)));
    }
    layer->run(act::sequence(act::delay(kShownSeconds + kFadeSeconds), act::removeSelf()));
}

}  // namespace desktop
