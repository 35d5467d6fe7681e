#pragma once

#include <string_view>

#include "engine/input/Touch.h"

namespace engine {

/// Where a host hands in what the player does. Each call is delivered before it returns.
class Input {
public:
    /// One finger, in design coordinates. A touch that begins is offered to the listening nodes, hidden
    /// ones too, from the topmost down until one claims and swallows it; the rest of the touch goes to
    /// those that claimed it.
    static void touch(TouchPhase phase, Vec2 location);
    /// The same in window pixels from the top-left corner.
    static void touchInWindow(TouchPhase phase, Vec2 pixel);
    /// Cancels the touch in progress, if any.
    static void cancelTouch();

    /// A released key goes to every listening node, from the topmost down. While a text field is being
    /// edited, a backspace goes to that field alone, as a deletion.
    static void key(Key key);
    /// Typed UTF-8 text for the field being edited; "\n" is the return key.
    static void text(std::string_view typed);
    /// Whether a text field is being edited, so that the host should offer a keyboard.
    static bool wantsText();
    static void keyboardWillShow(const KeyboardNotice& notice);
    static void keyboardWillHide(const KeyboardNotice& notice);
};

}  // namespace engine
