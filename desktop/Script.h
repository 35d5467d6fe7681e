// A script of player input: one step a line, in design coordinates. docs/testing.md lists the steps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

enum class Verb {
    Tap,
    TapText,
    TapPicture,
    Hold,
    Drag,
    Type,
    Back,
    ClosePopups,
    FollowGuide,
    Fight,
    Background,
    Foreground,
    Wait,
    WaitScene,
    WaitMenu,
    WaitText,
    Shot,
    Dump,
    Tree,
    TreeAll,
};

struct Step {
    Verb verb = Verb::Wait;
    std::vector<float> numbers;
    std::string text;
    std::string source;  // "line 3: tap 10 20", for messages
};

using Script = std::vector<Step>;

// On failure `error` names the line and what is wrong with it.
std::optional<Script> parseScript(std::string_view text, std::string& error);

}  // namespace desktop
