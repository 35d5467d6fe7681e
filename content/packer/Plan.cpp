/*
 * Reads a content folder and turns it into the jobs that make the package, together with a
 * searchable index. The manifests and texts are read first, because font jobs need the full set of
 * characters. Entries then either become file jobs or are gathered as frames, and sheets follow
 * once all their frames are known; plain copies and the outline font come last. Each step runs
 * under report.attempt, so a single run can show mistakes from several places.
 */
#include "content/packer/Plan.h"

#include <glib.h>

#include "content/packer/source/Text.h"

namespace packer {
namespace {

constexpr const char* kOutlineFont = "fonts/default.ttf";

/// Refuses a name that has been given before.
class Names {
public:
    void claim(const std::string& name, const std::string& place) {
        // emplace leaves an existing entry alone and returns it, so the message can name the place
        // that claimed the name first.
        const auto [first, isNew] = m_places.emplace(name, place);
        if (!isNew) throw Mistake(quote(name) + " is given twice; it is also at " + first->second);
    }

private:
    std::map<std::string, std::string> m_places;
};

std::string readTexts(const std::string& folder, Report& report) {
    std::string texts;
    for (const std::string& file : listFiles(folder)) {
        report.attempt(folder + file, [&] {
            const std::string text = readFile(folder + file);
            // Checked file by file, so that the mistake carries the right file name. As the length
            // is given, a zero byte within the text counts as invalid too.
            if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) throw Mistake("not UTF-8 text");
            texts += text;
        });
    }
    return texts;
}

Job fileJob(const Entry& entry, const std::string& characters, Report& report) {
    const std::string& name = entry.name;
    // Comes before the check for details, since an armature is the one kind that may have them.
    if (name.ends_with(".ExportJson")) return armatureJob(entry, report);
    if (!entry.details.empty()) throw Mistake("only an armature has movements and parts");
    if (isPictureName(name)) return pictureJob(entry);
    if (name.ends_with(".plist")) return particlesJob(entry);
    if (name.ends_with(".fnt")) return fontJob(entry, characters);
    if (name.ends_with(".ttf")) return typefaceJob(entry, characters);
    if (name.ends_with(".wav")) return soundJob(entry);
    throw Mistake(quote(name) +
                  " is neither a keyword (folder, sheet, for, characters) nor a name that ends in " +
                  ".png, .jpg, .plist, .ExportJson, .fnt, .ttf or .wav");
}

void checkFrame(const Entry& entry) {
    if (!isPictureName(entry.name) || !entry.details.empty()) {
        throw Mistake(quote(entry.name) + " is no picture, but stands under sheet " + entry.sheet +
                      "; give it a folder");
    }
}

}  // namespace

bool isPictureName(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg");
}

Plan::Plan(const PackOptions& options, Report& report) {
    Manifest manifest;
    for (const std::string& file : listFiles(options.source + "/manifests")) {
        manifest.read(options.source + "/manifests/" + file, options.source + "/cast", report);
    }
    const std::string characters = manifest.characters + readTexts(options.source + "/texts/", report);

    Names files;
    const auto add = [&](const std::string& place, const std::function<Job()>& makeJob) {
        report.attempt(place, [&] {
            // The job is already in the list when a claim fails, so the jobs may only be run if
            // the report has no mistakes; pack checks this.
            for (const std::string& output : jobs.emplace_back(makeJob()).outputs) files.claim(output, place);
        });
    };

    Names frameNames;  // the game finds a frame by its name alone, whatever its sheet
    // Points into manifest.entries, which must not change once this loop has begun.
    std::map<std::string, std::vector<const Entry*>> frames;
    for (const Entry& entry : manifest.entries) {
        // Written before any check, so a refused entry has its line as well.
        index += entry.name + '\t' + (entry.sheet.empty() ? "file" : entry.sheet) + '\t' + entry.place +
                 '\t' + entry.description + '\n';
        if (entry.sheet.empty()) {
            add(entry.place, [&] { return fileJob(entry, characters, report); });
            continue;
        }
        report.attempt(entry.place, [&] {
            checkFrame(entry);
            frameNames.claim(entry.name, entry.place);
            // Reached only when both checks above pass, so a refused or repeated frame never gets
            // into a sheet.
            frames[entry.sheet].push_back(&entry);
        });
    }
    for (const auto& [path, sheet] : manifest.sheets) {
        // A sheet that no entry names gets an empty list here, and sheetJob has to deal with it.
        add(sheet.place, [&] { return sheetJob(sheet, frames[path], report); });
    }
    for (const std::string& file : listFiles(options.source + "/files")) {
        const std::string source = options.source + "/files/" + file;
        add(source, [&] { return copyJob(source, file); });
    }
    if (!options.outlineFont.empty()) {
        // The path is claimed like any other: if files/ also holds fonts/default.ttf, the font is
        // refused as given twice.
        add(options.outlineFont, [&] { return copyJob(options.outlineFont, kOutlineFont); });
    }
}

}  // namespace packer
