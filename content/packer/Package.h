#pragma once

// The packer's entry point: what it is asked to pack, and what it made or refused.

#include <string>
#include <vector>

namespace packer {

struct PackOptions {
    std::string source;       ///< holds manifests/, cast/, texts/ and files/
    std::string output;       ///< the package; `<output>.state` and `<output>.index` are written beside it
    std::string outlineFont;  ///< the file that becomes the package's outline font; may be empty
    std::string version;      ///< when it changes, everything is made again
};

struct PackResult {
    std::vector<std::string> mistakes;
    std::vector<std::string> written;  ///< paths in the package
};

/// Brings the package up to date: makes the files whose description has changed, and removes those
/// that it once made and that are no longer asked for. A mistake in a manifest leaves it untouched.
PackResult pack(const PackOptions& options);

}  // namespace packer
