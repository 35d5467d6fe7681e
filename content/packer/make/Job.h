#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "content/packer/source/Manifest.h"
#include "content/packer/source/Phrase.h"

namespace packer {

/// The making of one packaged file and those that go with it.
struct Job {
    std::string place;
    std::vector<std::string> outputs;  ///< paths in the package
    /// Everything that the outputs depend on: while it stays the same, they are not made again.
    std::string recipe;
    /// The bytes of the outputs, in their order. Runs on any thread.
    std::function<std::vector<std::string>()> make;
};

// Each of these checks its entry at once, and leaves the slow work to the job.
Job pictureJob(const Entry& entry);
Job particlesJob(const Entry& entry);
Job soundJob(const Entry& entry);
/// `textCharacters` go into a font that asks for those of the texts.
Job fontJob(const Entry& entry, const std::string& textCharacters);
/// An outline font, in the same letters as the bitmap fonts.
Job typefaceJob(const Entry& entry, const std::string& textCharacters);
/// The mistakes of single movements, parts and frames go to the report, under their own lines.
Job armatureJob(const Entry& entry, Report& report);
Job sheetJob(const Sheet& sheet, std::span<const Entry* const> frames, Report& report);
Job copyJob(const std::string& source, const std::string& output);

/// The characters of a font: ASCII and those of its caption, and with the word `texts` those of the texts.
std::set<char32_t> fontCharacters(Phrase& phrase, const std::string& textCharacters);
std::string toUtf8(char32_t character);

}  // namespace packer
