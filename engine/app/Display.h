#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

class Canvas;
class Texture;

/// The window and its renderer. The design area is scaled to fit the window whole, keeping its shape.
class Display {
public:
    /// Call before `open`. A headless display needs no screen, and sets up its renderer only when
    /// something is first rasterised.
    static void setHeadless(bool headless);
    /// False, with a log line, when no window can be had.
    static bool open(std::string_view title, Size frameSize);
    static bool isOpen();
    static void close();

    /// The window's size in pixels; 640 x 960 until it is opened.
    static Size getFrameSize();
    /// The size of the world that the window shows; the frame size until it is set.
    static void setDesignSize(Size size);
    static Size getDesignSize();
    /// From window pixels, counted from the top-left corner.
    static Vec2 toDesign(Vec2 pixel);

    /// Rasterises a canvas and shows it.
    static void present(const Canvas& canvas);
    /// Rasterises a canvas and returns the window's pixels; empty when there is no renderer to be had.
    static Image capture(const Canvas& canvas);
    /// The pixels of a surface texture.
    static Image capture(Texture& surface);
    /// Returns once the renderer has drawn everything asked of it so far, for timing a frame.
    static void waitUntilRasterised();
    /// The draw calls that the last `present` or `capture` took.
    static int getDrawCallCount();
};

}  // namespace engine
