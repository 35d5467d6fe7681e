// What the desktop shows where the phone's host would take over the screen with a page or an app of its
// own: a short notice over the game that names what would open, and fades by itself.
#pragma once

#include <string_view>

namespace desktop {

// Lets every touch through, so that the game goes on beneath it as it would once the page closed.
void showHostNotice(std::string_view heading, std::string_view detail);

}  // namespace desktop
