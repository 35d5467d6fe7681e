#pragma once

#include <span>
#include <string>

#include "content/packer/source/Manifest.h"

namespace packer {

/// Paints the pictures and frames among the entries side by side under their names, large ones
/// reduced, and returns the bytes of a PNG file.
std::string paintContactSheet(std::span<const Entry> entries, Report& report);

/// Paints the screenshots in the PNG files at half size in a grid, in the order given, each under its file's
/// stem, and returns the bytes of a PNG file. A file that is not a PNG picture is a mistake.
std::string paintScreenSheet(std::span<const std::string> pngPaths, Report& report);

}  // namespace packer
