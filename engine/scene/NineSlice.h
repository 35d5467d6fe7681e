#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that stretches to its content size without distorting its rim: the picture is cut in thirds
/// both ways, and the corners keep their size. Created like a sprite, then given a size.
class NineSlice : public Creatable<NineSlice, Sprite> {
public:
    static NineSlice* createWithFrameName(std::string_view name);

    /// Keeps the content size, once there is one.
    void setFrame(SpriteFrame* frame) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

}  // namespace engine
