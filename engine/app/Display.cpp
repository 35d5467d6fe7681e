#include "engine/app/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/graphics/Renderer.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

struct DisplayState {
    bool headless = false;
    bool open = false;
    std::string title;
    Size frameSize{640, 960};
    std::optional<Size> designSize;

    bool videoTried = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    std::optional<Renderer> renderer;
};

DisplayState& state() {
    return lasting<DisplayState>();
}

// OpenGL drivers never free their global tables. Unloading one would leak those at every shut-down; kept
// loaded, it uses them again after a new start.
void keepDriversLoaded() {
    using Names = std::vector<std::string>;
    Names libraries;
    const auto noteName = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<Names*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(noteName, &libraries);
    for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// A headless run gives one result whatever the user's home folder holds, and the software renderer's
// shader cache there is the one thing of it that drawing would read. Its reading path also upsets GCC 12's
// leak checker: once the cache is filled, a sanitized test under load can crash the checker at exit while
// it walks a thread-local block that the driver set up. A short headless run gains nothing from the cache.
void keepOutOfTheShaderCache() {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", /*overwrite=*/0);
}

// A window opens on the X display that DISPLAY names or the Wayland one that WAYLAND_DISPLAY names. With
// neither, the video drivers' own tries print complaints that point nowhere. scripts/play asks the same
// before it builds, in the same words.
bool isDisplayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool createWindowAndRenderer() {
    DisplayState& display = state();
    if (!display.headless && !isDisplayNamed()) {
        SDL_SetError("no display is named (DISPLAY or WAYLAND_DISPLAY); --headless plays without one");
        return false;
    }
    if (display.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        keepOutOfTheShaderCache();
    }
    // The software renderer lacks the blend modes, and naming a renderer would turn batching off.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    display.videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!display.videoStarted) return false;
    // Finding no screen, SDL falls back to drawing off screen, which would leave a player waiting at nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!display.headless && (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("the display that is named cannot be reached; --headless plays without one");
        return false;
    }

    display.window = SDL_CreateWindow(display.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(display.frameSize.width),
                                      static_cast<int>(display.frameSize.height),
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!display.window) return false;

    SDL_Renderer* device = SDL_CreateRenderer(display.window, -1, SDL_RENDERER_TARGETTEXTURE);
    keepDriversLoaded();
    if (device) display.renderer.emplace(device);
    return device != nullptr;
}

// Set up on first use; null when that fails.
Renderer* renderer() {
    DisplayState& display = state();
    if (display.open && !std::exchange(display.videoTried, true) && !createWindowAndRenderer()) {
        logError("cannot open the display: %s", SDL_GetError());
    }
    return display.renderer ? &*display.renderer : nullptr;
}

Transform designToPixels() {
    const Size frame = Display::getFrameSize();
    const Size design = Display::getDesignSize();
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    return Transform::translation(frame.center()) * Transform::scaling(scale, -scale) *
           Transform::translation(-design.center());
}

bool rasterise(const Canvas& canvas) {
    if (!renderer()) return false;
    renderer()->drawFrame(canvas, designToPixels(), {{}, Display::getDesignSize()});
    return true;
}

}  // namespace

void Display::setHeadless(bool headless) {
    state().headless = headless;
}

bool Display::open(std::string_view title, Size frameSize) {
    close();
    if (frameSize.isEmpty()) {
        logError("cannot open a display of %g x %g pixels", frameSize.width, frameSize.height);
        return false;
    }
    state().open = true;
    state().title = title;
    state().frameSize = frameSize;
    if (!state().headless && !renderer()) close();
    return isOpen();
}

bool Display::isOpen() {
    return state().open;
}

void Display::close() {
    DisplayState& display = state();
    display.renderer.reset();
    if (display.window) SDL_DestroyWindow(display.window);
    if (display.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    display = {.headless = display.headless};
}

Size Display::getFrameSize() {
    if (!state().window) return state().frameSize;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(state().window, &width, &height);
    return {width, height};
}

void Display::setDesignSize(Size size) {
    state().designSize = size;
}

Size Display::getDesignSize() {
    return state().designSize.value_or(state().frameSize);
}

Vec2 Display::toDesign(Vec2 pixel) {
    return designToPixels().inverse().apply(pixel);
}

void Display::present(const Canvas& canvas) {
    if (rasterise(canvas)) renderer()->present();
}

Image Display::capture(const Canvas& canvas) {
    return rasterise(canvas) ? renderer()->readFrame() : Image{};
}

Image Display::capture(Texture& surface) {
    return renderer() ? renderer()->readSurface(surface) : Image{};
}

void Display::waitUntilRasterised() {
    if (state().renderer) state().renderer->waitUntilDrawn();
}

int Display::getDrawCallCount() {
    return state().renderer ? state().renderer->getDrawCallCount() : 0;
}

}  // namespace engine
