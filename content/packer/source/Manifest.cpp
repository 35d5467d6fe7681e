/*
 * Reads manifest files into entries, sheets and wanted characters. Manifest::read cuts a file into
 * lines, joins each line with the movement and part lines after it, and hands the group to a
 * Reader. The Reader remembers the current folder or sheet, so the order of lines matters. Names
 * are multiplied out by Expansion, for a `for` line once per row of a cast list. Each group runs
 * in Report::attempt, so a Mistake ends that group but not the file.
 */
#include "content/packer/source/Manifest.h"

#include <glib.h>

#include "content/packer/source/Expansion.h"
#include "content/packer/source/Phrase.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

using Rows = std::vector<Expansion::Variables>;

/// The first word and the rest.
std::pair<std::string, std::string> behead(const std::string& text) {
    // Without a blank the min turns npos into the text's length, so the whole text is the first
    // word and the rest is empty.
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), trim(text.substr(end))};
}

/// A `#` starts a comment at the start of a line or before a blank; `#ffcc00` is a colour.
std::string withoutComment(const std::string& line) {
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') quoted = !quoted;
        // In `button #ffcc00 # note` the first mark has a letter after it and stays; the second
        // has a blank and cuts the line there.
        const bool alone = at == 0 || at + 1 == line.size() || line[at + 1] == ' ';
        if (line[at] == '#' && alone && !quoted) return trim(line.substr(0, at));
    }
    return line;
}

/// The lines that say something; one that starts with `+` continues the line before it.
std::vector<Line> readLines(const std::string& path) {
    const std::string text = readFile(path);
    if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) throw Mistake("not UTF-8 text");
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        // Blank and comment lines count too, so that a place names the line as an editor shows it.
        ++number;
        const std::string line = withoutComment(raw);
        if (line.starts_with('+') && !lines.empty()) {
            // The `+` stays in the text, because Phrase::parse starts a new phrase at that word.
            // The joined line keeps the place of its first part.
            lines.back().text += ' ' + line;
        } else if (!line.empty()) {
            lines.push_back({path + ':' + std::to_string(number), line});
        }
    }
    return lines;
}

Rows readCast(const std::string& path) {
    const std::vector<Line> lines = readLines(path);
    Rows rows;
    // The first line holds the column names, so rows start at the second. An empty file gives no
    // rows and front() is not reached.
    for (size_t index = 1; index < lines.size(); ++index) {
        const auto columns = split(lines.front().text, '\t');
        auto cells = split(lines[index].text, '\t');
        // A short row gets empty cells and surplus cells are dropped, so each row has a value for
        // every column.
        cells.resize(columns.size());
        auto& row = rows.emplace_back();
        for (size_t column = 0; column < columns.size(); ++column) row[columns[column]] = cells[column];
    }
    return rows;
}

/// Keeps the rows that meet `column=value,value`.
void keepMatching(Rows& rows, const std::string& condition) {
    const auto sides = split(condition, '=');
    // `size=big,small` keeps rows whose size is either one. The values are compared whole and with
    // case.
    if (sides.size() != 2) throw Mistake("expected column=value, not " + quote(condition));
    const auto wanted = split(sides[1], ',');
    std::erase_if(rows, [&](const Expansion::Variables& row) {
        if (!row.contains(sides[0])) throw Mistake("the cast list has no column " + quote(sides[0]));
        return std::find(wanted.begin(), wanted.end(), row.at(sides[0])) == wanted.end();
    });
}

void checkPath(const std::string& path) {
    for (const std::string& step : split(path, '/')) {
        // An empty step comes from an empty path, a leading or closing slash, or a doubled one.
        // Together with the ban on `..` this keeps paths relative and below the package.
        if (step.empty() || step == "." || step == ".." ||
            step.find_first_of(" \t\"\\") != std::string::npos) {
            throw Mistake(quote(path) + " is not a plain path inside the package");
        }
    }
}

/// Reads one file, keeping the folder or sheet that its lines currently go to.
class Reader {
public:
    Reader(Manifest& manifest, std::string castFolder)
        : m_manifest(manifest), m_castFolder(std::move(castFolder)) {}

    void read(const Line& line, const std::vector<Line>& details) {
        const auto [keyword, rest] = behead(line.text);
        if (keyword == "folder") {
            // The closing slash lets add simply put folder and name together; no folder means the
            // top. A folder line leaves the sheet and a sheet line leaves the folder, so at most
            // one of the two is set.
            m_folder = rest.empty() || rest.ends_with('/') ? rest : rest + '/';
            m_sheet.clear();
        } else if (keyword == "sheet") {
            openSheet({line.place, rest});
        } else if (keyword == "characters") {
            // caption takes the text out of the phrase, so finish then refuses whatever else the
            // line held.
            Phrase phrase = singlePhrase(rest);
            m_manifest.characters += phrase.caption();
            phrase.finish();
        } else if (keyword == "for") {
            // This branch and the next return early, because only they pass details on; the check
            // at the end refuses them for the other keywords.
            return addForCast({line.place, rest}, details);
        } else {
            return add(line, details, {});
        }
        if (!details.empty()) throw Mistake("only an armature has movements and parts");
    }

private:
    void openSheet(const Line& line) {
        Phrase phrase = singlePhrase(line.text);
        const std::string path = phrase.word();
        const auto picture = phrase.option("picture");
        phrase.finish();
        checkPath(path);
        if (!path.ends_with(".plist")) throw Mistake("a sheet's name ends in .plist");
        // try_emplace keeps a sheet that is already there, so a path can be opened again to add
        // frames and retains its first place. The default picture for `ui/icons.plist` is
        // `ui/icons.png`.
        Sheet& sheet =
            m_manifest.sheets.try_emplace(path, line.place, path, stemOf(path) + ".png").first->second;
        // The picture is named relative to the sheet's folder. Without a slash rfind gives npos,
        // and adding 1 wraps to 0, so the prefix is empty.
        if (picture) sheet.picture = path.substr(0, path.rfind('/') + 1) + *picture;
        checkPath(sheet.picture);
        m_sheet = path;
        m_folder.clear();
    }

    void addForCast(const Line& line, const std::vector<Line>& details) {
        // Only the first colon ends the head; later ones, as in `{2:a,b}`, belong to the name and
        // description.
        const size_t colon = line.text.find(':');
        if (colon == std::string::npos) throw Mistake("expected: for CAST [column=value]: NAME ...");
        const auto [casts, condition] = behead(trim(line.text.substr(0, colon)));
        for (const std::string& cast : split(casts, ',')) {
            Rows rows = readCast(m_castFolder + '/' + cast + ".tsv");
            if (!condition.empty()) keepMatching(rows, condition);
            // The row's cells become variables under their column names, so a column `id` is read
            // as `$id`.
            for (const auto& row : rows) add({line.place, trim(line.text.substr(colon + 1))}, details, row);
        }
    }

    void add(const Line& line, const std::vector<Line>& details, const Expansion::Variables& variables) {
        const auto [pattern, description] = behead(line.text);
        // The pattern ends at the first blank, so lists in a name are written without blanks.
        for (const Expansion& expansion : Expansion::of(pattern, variables)) {
            // A name with a folder of its own is a file, wherever it stands.
            const bool hasFolder = expansion.name().find('/') != std::string::npos;
            Entry entry{.place = line.place,
                        .name = hasFolder ? expansion.name() : m_folder + expansion.name(),
                        .sheet = hasFolder ? "" : m_sheet,
                        .description = expansion.apply(description)};
            checkPath(entry.name);
            for (const Line& detail : details)
                entry.details.push_back({detail.place, expansion.apply(detail.text)});
            // Stored only once its path and details have worked out, so a name that fails leaves
            // no half-filled entry. Names finished earlier on the same line stay.
            m_manifest.entries.push_back(std::move(entry));
        }
    }

    Manifest& m_manifest;
    std::string m_castFolder;
    std::string m_folder;
    std::string m_sheet;
};

bool isDetail(const Line& line) {
    const std::string keyword = behead(line.text).first;
    return keyword == "movement" || keyword == "part";
}

}  // namespace

bool Report::attempt(const std::string& place, const std::function<void()>& work) {
    // Only a Mistake is caught; other exceptions pass on to the caller.
    try {
        work();
        return true;
    } catch (const Mistake& mistake) {
        // Every name of a range tends to repeat its line's mistake.
        const std::string prefix = place + ": error: ";
        if (m_mistakes.empty() || !m_mistakes.back().starts_with(prefix))
            m_mistakes.push_back(prefix + mistake.what());
        return false;
    }
}

void Manifest::read(const std::string& path, const std::string& castFolder, Report& report) {
    std::vector<Line> lines;
    // If the file cannot be read, lines stays empty, the loop does nothing and the report holds
    // that one mistake.
    report.attempt(path, [&] { lines = readLines(path); });
    Reader reader(*this, castFolder);
    for (auto line = lines.begin(); line != lines.end();) {
        // The search begins after the current line, so each round moves on by at least one.
        const auto next = std::find_if_not(line + 1, lines.end(), isDetail);
        report.attempt(line->place, [&] { reader.read(*line, {line + 1, next}); });
        line = next;
    }
}

}  // namespace packer
