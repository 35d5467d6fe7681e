#pragma once

#include <SDL.h>

#include "bench/Bench.h"

namespace bench {

// The wall time of drawing a frame, up to its last pixel.
inline double secondsUntilRasterised(const std::function<void()>& drawFrame) {
    return secondsOf([&] {
        drawFrame();
        // Reading a pixel waits for the rasteriser.
        const SDL_Rect corner{0, 0, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &corner, SDL_PIXELFORMAT_RGBA32,
                             &pixel, sizeof pixel);
    });
}

}  // namespace bench
