/*
 * Trims, splits and converts text, and reads, writes and lists files. Reading or writing that
 * fails throws a Mistake, so it can be reported like an error in a manifest, while toNumber
 * answers nullopt and leaves the decision to its caller.
 */
#include "content/packer/source/Text.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace packer {

namespace fs = std::filesystem;

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        // `a,,b` gives an empty middle piece, and a separator at the end gives an empty last one.
        pieces.push_back(trim(text.substr(0, end)));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars accepts `inf` and `nan`, hence the finite test. It takes no leading blank or plus
    // sign.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string toText(double number) {
    std::string text = std::to_string(std::round(number * 1000) / 1000 + 0.0);  // the sum turns -0 into 0
    // to_string writes six decimals. 1.5 comes as 1.500000 and is cut to 1.5; 20 is cut to `20.`,
    // where the point protects the zero before it, and then loses the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string stemOf(const std::string& path) {
    return fs::path(path).replace_extension();
}

std::string fileNameOf(const std::string& path) {
    return fs::path(path).filename();
}

std::string readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On an error file_size returns the largest value, so the size must not be used then.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), std::ssize(bytes))) throw Mistake("cannot read " + quote(path));
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out errors that the stream's destructor would swallow.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw Mistake("cannot write " + quote(path));
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are walked in no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace packer
