#pragma once

#include "engine/graphics/Image.h"

struct SDL_Surface;

namespace engine {

/// The pixels of a surface, which is freed. Null gives an empty image.
Image takeSurface(SDL_Surface* surface);

}  // namespace engine
