// The content packer's command line. docs/content.md describes the manifests.

#include <cstdio>
#include <string>
#include <vector>

#include "content/packer/ContactSheet.h"
#include "content/packer/Package.h"
#include "content/packer/source/Text.h"

// Pango and fontconfig keep their caches until the process ends.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer's runtime looks for a function of this name when it starts. Without this
    // setting, its leak check could report those caches and make a good run fail.
    return "detect_leaks=0";
}

namespace {

using namespace packer;
using Words = std::vector<std::string>;

constexpr const char* kUsage =
    "usage: content_packer pack SOURCE_FOLDER OUTPUT_FOLDER OUTLINE_FONT\n"
    "       content_packer contact SOURCE_FOLDER OUTPUT.png MANIFEST...\n"
    "       content_packer screens OUTPUT.png SCREENSHOT.png...\n";

Words packFolder(const Words& arguments) {
    // A changed packer may paint differently.
    const std::string version = std::to_string(std::hash<std::string>{}(readFile("/proc/self/exe")));
    return pack({.source = arguments[1],
                 .output = arguments[2],
                 .outlineFont = arguments[3],
                 .version = version})
        .mistakes;
}

Words paintContact(const Words& arguments) {
    Report report;
    Manifest manifest;
    // The command, the source folder and the output come first, so the manifests start at 3. All
    // are read into one Manifest and end up on one sheet.
    for (const std::string& path : std::span(arguments).subspan(3))
        manifest.read(path, arguments[1] + "/cast", report);
    report.attempt(arguments[2],
                   [&] { writeFile(arguments[2], paintContactSheet(manifest.entries, report)); });
    return report.mistakes();
}

Words paintScreens(const Words& arguments) {
    Report report;
    const auto shots = std::span(arguments).subspan(2);
    report.attempt(arguments[1], [&] { writeFile(arguments[1], paintScreenSheet(shots, report)); });
    return report.mistakes();
}

}  // namespace

int main(int argc, char** argv) {
    const Words arguments(argv + 1, argv + argc);
    // Packing takes exactly three arguments after the command; the others take lists and set only
    // a minimum. The functions index their arguments without checks and rely on this.
    const bool packing = arguments.size() == 4 && arguments[0] == "pack";
    const bool contact = arguments.size() >= 4 && arguments[0] == "contact";
    const bool screens = arguments.size() >= 3 && arguments[0] == "screens";
    if (!packing && !contact && !screens) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const Words mistakes = packing   ? packFolder(arguments)
                           : contact ? paintContact(arguments)
                                     : paintScreens(arguments);
    for (const std::string& mistake : mistakes) std::fprintf(stderr, "%s\n", mistake.c_str());
    // Scripts can tell the results apart: 0 without mistakes, 1 with some, 2 for a wrong command
    // line.
    return mistakes.empty() ? 0 : 1;
}
