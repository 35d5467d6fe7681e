/*
 * Passes SDL's events on to the engine. Each call of pumpWindowEvents first brings SDL's text
 * input in line with what the engine wants, then works through the queue. A field that gains the
 * focus through one of these events therefore gets text input at the next call.
 */
#include "desktop/WindowEvents.h"

#include <SDL.h>

#include "engine/app/Director.h"
#include "engine/input/Input.h"

namespace desktop {
namespace {

using engine::Director;
using engine::Input;
using engine::Key;
using engine::TouchPhase;

void touch(TouchPhase phase, int x, int y) {
    Input::touchInWindow(phase, {static_cast<float>(x), static_cast<float>(y)});
}

void onMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    touch(button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, button.x, button.y);
}

void onKeyDown(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
            // A held key sends repeated events. Escape counts once for each press, while Backspace
            // goes on deleting.
            if (!key.repeat) Input::key(Key::Back);
            break;
        case SDLK_BACKSPACE: Input::key(Key::Backspace); break;
        case SDLK_RETURN:
        // SDL reports Return as a key and not as text input, so the line break is passed on here.
        case SDLK_KP_ENTER: Input::text("\n"); break;
        default: break;
    }
}

void onWindow(const SDL_WindowEvent& window) {
    // A window is also "restored" after being maximised.
    static bool minimised = false;
    // The flag lets each change through once and pairs the two calls: minimising and restoring
    // gives one of each, while maximising and restoring a window that was not minimised gives
    // none.
    if (window.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised, true)) {
        Director::enterBackground();
    } else if ((window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
               std::exchange(minimised, false)) {
        Director::enterForeground();
    }
}

// The system's input method is on only while a field is being edited.
void followTextFocus() {
    if (Input::wantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
    Input::wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

bool pumpWindowEvents() {
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
            case SDL_MOUSEMOTION:
                // The mouse also reports movement with no button held, which is no finger on the
                // screen.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    touch(TouchPhase::Moved, event.motion.x, event.motion.y);
                break;
            case SDL_KEYDOWN: onKeyDown(event.key); break;
            case SDL_TEXTINPUT: Input::text(event.text.text); break;
            case SDL_WINDOWEVENT: onWindow(event.window); break;
            default: break;
        }
    }
    return true;
}

std::string userDataFolder() {
    // SDL allocates the path, so SDL_free must release it. Null, when there is no such folder,
    // becomes an empty text.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "pandemora"), SDL_free);
    return path ? path.get() : "";
}

}  // namespace desktop
