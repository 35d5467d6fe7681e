/*
 * Builds the jobs for single pictures, sheets of frames and plain copies. Descriptions are parsed
 * while the job is built, so mistakes show early; painting, packing and reading wait for `make`,
 * which owns copies of what it needs and can outlive the arguments.
 */
#include "content/packer/make/Job.h"

#include <filesystem>

#include "content/packer/make/Atlas.h"
#include "content/packer/source/Text.h"

namespace packer {

Job pictureJob(const Entry& entry) {
    const auto make = [picture = Picture(entry.description)] { return std::vector{picture.paint().toPng()}; };
    return {entry.place, {entry.name}, entry.description, make};
}

Job sheetJob(const Sheet& sheet, std::span<const Entry* const> frames, Report& report) {
    std::vector<Frame> checked;
    std::string recipe;
    for (const Entry* frame : frames) {
        report.attempt(frame->place, [&] { checked.push_back({frame->name, Picture(frame->description)}); });
        // Outside the attempt, so a frame that fails still counts in the recipe.
        recipe += frame->name + ' ' + frame->description + '\n';
    }
    const auto make = [=] { return packSheet(checked, fileNameOf(sheet.picture)); };
    return {sheet.place, {sheet.path, sheet.picture}, recipe, make};
}

Job copyJob(const std::string& source, const std::string& output) {
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(source, error);
    if (error) throw Mistake("cannot read " + quote(source));
    // The time of the last change stands in for the contents, which are not read until the copy is
    // made.
    const std::string recipe = source + ' ' + std::to_string(changed.time_since_epoch().count());
    return {source, {output}, recipe, [=] { return std::vector{readFile(source)}; }};
}

}  // namespace packer
