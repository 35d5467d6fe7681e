// pack_tables SOURCE_FOLDER CONTENT_FOLDER

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "Encrypt/Sol.h"
#include "content/packer/tables/TablePacker.h"

namespace fs = std::filesystem;

namespace {

// Takes the .tsv files directly in the folder, without going into subfolders. The iterator throws
// if the folder cannot be opened. Its order is unspecified, so the sort is what makes the order of
// the packed rows repeatable.
std::vector<fs::path> sourcesIn(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tsv") paths.push_back(entry.path());
    }
    // "dungeon.tsv" comes before "dungeon.tower.tsv".
    std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) { return a.stem() < b.stem(); });
    return paths;
}

void addSource(TablePacker& packer, std::string_view table, const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    packer.addSource(table, path.string(), std::string(std::istreambuf_iterator<char>(file), {}));
}

// Takes the bytes by value because they are enciphered in place. The flush comes before the stream
// is turned into a bool, so that an error in writing out the buffer counts as a failure too.
bool writeEnciphered(const fs::path& path, std::string bytes) {
    encipherFile(bytes);
    fs::create_directories(path.parent_path());
    return static_cast<bool>(std::ofstream(path, std::ios::binary) << bytes << std::flush);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_tables SOURCE_FOLDER CONTENT_FOLDER\n";
        return 2;
    }
    const fs::path sources = argv[1];
    const fs::path content = argv[2];

    TablePacker packer;
    for (const fs::path& path : sourcesIn(sources / "tables")) {
        const std::string name = path.filename();
        // The table's name ends at the first dot, so "dungeon.tower.tsv" adds to the table
        // "dungeon".
        addSource(packer, name.substr(0, name.find('.')), path);
    }
    for (const fs::path& path : sourcesIn(sources / "texts")) {
        // The file's name plays no part here. All the files go into the one text table, so an id
        // must be unique across them.
        addSource(packer, tableLayout(E_StaticDB_Type::Text).name, path);
    }

    const std::vector<std::string> problems = packer.problems();
    for (const std::string& problem : problems) std::cerr << "error: " << problem << '\n';
    // Nothing is written while there is a problem, so the existing content stays as it was.
    if (!problems.empty()) return 1;

    for (const auto& [path, text] : packer.plainFiles()) {
        if (!writeEnciphered(content / path, text)) {
            std::cerr << "error: cannot write " << content / path << '\n';
            return 1;
        }
    }
    return 0;
}
