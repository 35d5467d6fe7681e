#pragma once

#include <span>
#include <string>

#include "content/packer/source/Manifest.h"

namespace packer {

/// Paints the pictures and frames among the entries side by side under their names, large ones
/// reduced, and returns the bytes of a PNG file.
std::string paintContactSheet(std::span<const Entry> entries, Report& report);

}  // namespace packer
