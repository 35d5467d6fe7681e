#pragma once

#include "bench/Bench.h"
#include "engine/app/Display.h"

namespace bench {

// The wall time of drawing a frame, up to its last pixel.
inline double secondsUntilRasterised(const std::function<void()>& drawFrame) {
    return secondsOf([&] {
        drawFrame();
        engine::Display::waitUntilRasterised();
    });
}

}  // namespace bench
