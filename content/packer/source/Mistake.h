#pragma once

#include <stdexcept>
#include <string>

namespace packer {

/// Something wrong in what a person wrote. It is thrown where it is noticed, and caught by whoever
/// knows the file and line.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text in quotation marks, for messages.
inline std::string quote(const std::string& text) {
    return '"' + text + '"';
}

}  // namespace packer
