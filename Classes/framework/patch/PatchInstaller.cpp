#include "framework/patch/PatchInstaller.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <utility>
#include <vector>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "framework/patch/CZipArchive.h"
#include "framework/util/TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMostUnpackedPerListedByte = 32;
constexpr uint64_t kUnpackedAllowance = uint64_t{1} << 20;
// Of the leftovers set aside from one place, and of the places a run may take in turn for one of its own.
constexpr int kMostSetAside = 100;
constexpr int kMostPlaces = 100;

constexpr const char* kDraftEnding = ".unpacking";
constexpr const char* kNextEnding = ".next";
constexpr const char* kRetiredEnding = ".old";
constexpr std::array kEndings{kDraftEnding, kNextEnding, kRetiredEnding};
// Inside the patch folder: the number of the run whose files it holds, then a line for each file that
// runs unpacked into it: its size, its CRC-32 in eight hexadecimal digits and its name, as in
// "2048 0badf00d data/hero.csv". A folder marked before runs listed their files has the number alone.
constexpr const char* kMark = ".patch-number";
constexpr int kChecksumDigits = 8;
constexpr int kHexadecimal = 16;

/// "…/1.0.3/" drafts in "…/1.0.3.unpacking/", builds the run's folder in "…/1.0.3.next/" and moves the
/// folder it replaces to "…/1.0.3.old/": all outside the search paths. Where one of them can neither go
/// nor be set aside, as an immutable folder cannot, the run takes the next of "….unpacking2",
/// "….unpacking3" and so on in its place.
fs::path besidePatchFolder(const fs::path& patchFolder, const char* ending, int place = 1) {
    return patchFolder.string() + ending + (place > 1 ? std::to_string(place) : "");
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isPresent(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

/// True when nothing is left. A sub-folder that a run left without write permission is made writable, so
/// that what it holds can go too.
bool removeEverything(const fs::path& path) {
    if (engine::Files::removeAll(path)) return true;
    visitBelow(path, [](const fs::directory_entry& entry) {
        std::error_code ignored;
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        return true;
    });
    std::error_code ignored;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    return engine::Files::removeAll(path);
}

/// What lies beside the patch folder that runs made: the places of each kind, in the order that runs
/// take them, and what was set aside from them (their names with ".1" and so on after them).
struct Beside {
    std::array<std::map<int, fs::path>, kEndings.size()> places;
    std::vector<fs::path> setAside;
};

Beside besideOf(const fs::path& patchFolder) {
    Beside beside;
    const std::string stem = patchFolder.filename().string();
    std::error_code error;
    for (auto entry = fs::directory_iterator(patchFolder.parent_path(), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        for (std::size_t kind = 0; kind < kEndings.size(); ++kind) {
            const std::string ending = stem + kEndings[kind];
            if (!name.starts_with(ending)) continue;
            const std::string_view rest = std::string_view(name).substr(ending.size());
            const std::string_view number = rest.substr(0, rest.find('.'));
            const std::optional<int> place = number.empty() ? 1 : plainNumber<int>(number);
            if (!place) continue;
            if (number.size() == rest.size()) {
                beside.places[kind][*place] = entry->path();
            } else if (plainNumber<int>(rest.substr(number.size() + 1))) {
                beside.setAside.push_back(entry->path());
            }
        }
    }
    return beside;
}

std::string checksumText(uint32_t checksum) {
    std::array<char, kChecksumDigits> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), checksum, kHexadecimal).ptr;
    const auto written = static_cast<std::size_t>(end - digits.data());
    return std::string(kChecksumDigits - written, '0') + std::string(digits.data(), written);
}

std::optional<uint32_t> checksumOf(std::string_view text) {
    uint32_t checksum = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), checksum, kHexadecimal);
    if (text.size() != kChecksumDigits || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return checksum;
}

/// A line of the mark after the number; none when it is not one.
std::optional<std::pair<std::string, PatchedFile>> markedFile(std::string_view line) {
    const std::size_t sizeEnd = line.find(' ');
    const std::size_t checksumEnd = line.find(' ', sizeEnd == std::string_view::npos ? sizeEnd : sizeEnd + 1);
    if (checksumEnd == std::string_view::npos || checksumEnd + 1 == line.size()) return std::nullopt;
    const std::optional<uint64_t> size = plainNumber<uint64_t>(line.substr(0, sizeEnd));
    const std::optional<uint32_t> checksum = checksumOf(line.substr(sizeEnd + 1, checksumEnd - sizeEnd - 1));
    if (!size || !checksum) return std::nullopt;
    return std::pair(std::string(line.substr(checksumEnd + 1)), PatchedFile{*size, *checksum});
}

/// A file of the patch folder, into the folder being built: a second link to it where the storage allows
/// one, else a copy. Neither is ever written into: a patched file is replaced whole.
bool shareFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error) fs::copy(from, to, fs::copy_options::copy_symlinks, error);
    return !error;
}

/// Each entry below `folder` with its path relative to it, folders before what they hold. False when the
/// folder could not be read whole.
bool listBelow(const fs::path& folder, std::vector<std::pair<fs::path, bool>>& entries) {
    return visitBelow(folder, [&](const fs::directory_entry& entry) {
        std::error_code typeError;
        const bool isDirectory = entry.symlink_status(typeError).type() == fs::file_type::directory;
        entries.emplace_back(entry.path().lexically_relative(folder), isDirectory);
        return !typeError;
    });
}

}  // namespace

void PatchFolderMoves::renameAsIs(const fs::path& from, const fs::path& to, std::error_code& error) {
    fs::rename(from, to, error);
}

bool PatchFolderMoves::removeWhole(const fs::path& path) {
    return removeEverything(path);
}

uint64_t PatchInstaller::mostUnpackedBytes(int64_t listedSize) {
    constexpr uint64_t kLargestCounted = (UINT64_MAX - kUnpackedAllowance) / kMostUnpackedPerListedByte;
    const auto size = static_cast<uint64_t>(std::max<int64_t>(listedSize, 0));
    return std::min(size, kLargestCounted) * kMostUnpackedPerListedByte + kUnpackedAllowance;
}

bool visitBelow(const fs::path& folder, const std::function<bool(const fs::directory_entry& entry)>& visit) {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (!visit(*entry)) return false;
    }
    return !error;
}

fs::path patchFolderPath(const fs::path& folder) {
    fs::path path = folder.lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

// A run stopped between the two moves of the swap leaves the patch folder aside. What could not be removed
// before was set aside under a name of its own, or kept its place and made the runs take another, and is
// tried again.
void recoverPatchFolder(const fs::path& patchFolder, const PatchFolderMoves& moves) {
    const fs::path folder = patchFolderPath(patchFolder);
    // An empty path would name ".unpacking" and its kind in the current folder, which are not ours.
    if (folder.empty()) {
        logError("no patch folder is named: nothing beside it is recovered");
        return;
    }
    const Beside beside = besideOf(folder);
    for (const fs::path& leftover : beside.setAside) moves.removeAll(leftover);
    for (const char* ending : {kDraftEnding, kNextEnding}) {
        const auto kind = static_cast<std::size_t>(std::ranges::find(kEndings, ending) - kEndings.begin());
        for (const auto& [number, place] : beside.places[kind]) moves.removeAll(place);
    }
    // The first that moves is the one that the last run took: a run takes them in this order, and one that
    // it passed by cannot move.
    const auto& retired = beside.places.back();
    for (const auto& [number, place] : retired) {
        if (isPresent(folder)) break;
        std::error_code error;
        if (isFolder(place)) moves.rename(place, folder, error);
    }
    if (!isPresent(folder)) return;
    for (const auto& [number, place] : retired) {
        if (isPresent(place)) moves.removeAll(place);
    }
}

std::optional<PatchMark> readPatchMark(const fs::path& patchFolder) {
    const std::optional<std::string> text =
        engine::Files::read((patchFolderPath(patchFolder) / kMark).string());
    if (!text) return std::nullopt;
    const std::vector<std::string_view> lines = splitAt(*text, '\n');
    const std::optional<int> number = plainNumber<int>(lines.front());
    if (!number) return std::nullopt;
    PatchMark mark{.number = *number};
    for (const std::string_view line : std::span(lines).subspan(1)) {
        if (line.empty()) continue;
        auto file = markedFile(line);
        if (!file) return std::nullopt;
        mark.files.insert(std::move(*file));
    }
    return mark;
}

bool writePatchMark(const fs::path& patchFolder, const PatchMark& mark) {
    std::string text = std::to_string(mark.number) + "\n";
    for (const auto& [name, file] : mark.files) {
        text += std::to_string(file.size) + ' ' + checksumText(file.checksum) + ' ' + name + '\n';
    }
    return engine::Files::replace((patchFolderPath(patchFolder) / kMark).string(), text);
}

std::optional<int> markedPatchNumber(const fs::path& patchFolder) {
    const std::optional<PatchMark> mark = readPatchMark(patchFolder);
    return mark ? std::optional(mark->number) : std::nullopt;
}

bool markPatchNumber(const fs::path& patchFolder, int patchNumber) {
    PatchMark mark = readPatchMark(patchFolder).value_or(PatchMark{});
    mark.number = patchNumber;
    return writePatchMark(patchFolder, mark);
}

PatchInstaller::PatchInstaller(const fs::path& patchFolder, PatchFolderMoves moves)
    : m_patchFolder(patchFolderPath(patchFolder)), m_moves(std::move(moves)) {
    recoverPatchFolder(m_patchFolder, m_moves);
    if (m_patchFolder.empty()) return;
    m_draftFolder = usablePlace(kDraftEnding);
    m_draftReady = !m_draftFolder.empty() && CZipArchive::createDirectory(m_draftFolder.string() + "/");
}

PatchInstaller::~PatchInstaller() {
    if (!m_draftFolder.empty()) m_moves.removeAll(m_draftFolder);
}

bool PatchInstaller::unpack(const std::string& archivePath, int64_t listedSize) {
    logInfo("external file path = %s", archivePath.c_str());
    // A list line whose size is followed by a blank lists nothing, and the archive on disk is what was
    // really sent.
    std::error_code error;
    const uintmax_t downloaded = fs::file_size(archivePath, error);
    const int64_t packed = std::max(listedSize, error ? 0 : static_cast<int64_t>(downloaded));
    CZipArchive archive;
    if (!m_draftReady || !archive.unzipOpenFile(archivePath) ||
        !archive.unzipFileToAndOverWrite(m_draftFolder.string() + "/", mostUnpackedBytes(packed))) {
        return false;
    }
    // A name that would break the mark's lines stays unlisted, and so unchecked.
    for (const CZipArchive::Unpacked& file : archive.unpacked()) {
        const std::string name = fs::path(file.name).lexically_normal().generic_string();
        if (name.find_first_of("\r\n") != std::string::npos) continue;
        m_unpacked[name] = {.size = file.size, .checksum = file.checksum};
    }
    return true;
}

bool PatchInstaller::commit(int patchNumber) {
    if (!m_patchFolder.empty()) {
        m_nextFolder = usablePlace(kNextEnding);
        m_retiredFolder = usablePlace(kRetiredEnding);
    }
    const bool moved = isFolder(m_patchFolder) && !m_nextFolder.empty() && !m_retiredFolder.empty() &&
                       buildNextFolder() && writePatchMark(m_nextFolder, markOfRun(patchNumber)) &&
                       swapInNextFolder();
    if (!moved) {
        logError("the patch could not be moved into place");
        if (!m_nextFolder.empty()) m_moves.removeAll(m_nextFolder);
    }
    return moved;
}

// The files of earlier runs keep their lines; a file unpacked again gets its new one.
PatchMark PatchInstaller::markOfRun(int patchNumber) const {
    PatchMark mark = readPatchMark(m_patchFolder).value_or(PatchMark{});
    mark.number = patchNumber;
    for (const auto& [name, file] : m_unpacked) mark.files[name] = file;
    return mark;
}

// The first of the places of that kind that is free or can be freed; empty when none can.
fs::path PatchInstaller::usablePlace(const char* ending) const {
    for (int place = 1; place <= kMostPlaces; ++place) {
        const fs::path path = besidePatchFolder(m_patchFolder, ending, place);
        if (clearPlace(path)) return path;
    }
    logError("no room beside %s for a patch run", m_patchFolder.c_str());
    return {};
}

// What cannot be removed from where a run needs room goes under a name of its own, so that it does not
// stop every later run. True when the place is free.
bool PatchInstaller::clearPlace(const fs::path& place) const {
    if (!isPresent(place) || m_moves.removeAll(place)) return true;
    const std::optional<std::string> aside = engine::Files::setAside(
        place,
        {.ending = "", .kept = kMostSetAside - 1, .rename = m_moves.rename, .remove = m_moves.removeAll});
    if (!aside) {
        logError("cannot remove %s", place.c_str());
        return false;
    }
    logError("cannot remove %s: set aside as %s", place.c_str(), aside->c_str());
    return true;
}

// The patch folder's files, shared, and the draft's moved over them. Nothing here touches the patch folder.
bool PatchInstaller::buildNextFolder() const {
    std::vector<std::pair<fs::path, bool>> installed;
    std::vector<std::pair<fs::path, bool>> unpacked;
    std::error_code error;
    if (!listBelow(m_patchFolder, installed) || !listBelow(m_draftFolder, unpacked) ||
        !fs::create_directory(m_nextFolder, error)) {
        return false;
    }
    for (const auto& [path, isDirectory] : installed) {
        const bool shared = isDirectory ? fs::create_directory(m_nextFolder / path, error) && !error
                                        : shareFile(m_patchFolder / path, m_nextFolder / path);
        if (!shared) return false;
    }
    // A folder of the draft where the patch folder has a file, or the other way round, fails the run.
    for (const auto& [path, isDirectory] : unpacked) {
        const fs::path target = m_nextFolder / path;
        if (isDirectory) {
            if (!isFolder(target) && !fs::create_directory(target, error)) return false;
        } else {
            if (isFolder(target)) return false;
            m_moves.rename(m_draftFolder / path, target, error);
        }
        if (error) return false;
    }
    return true;
}

// Two moves; when the second fails, the first is undone.
bool PatchInstaller::swapInNextFolder() const {
    std::error_code error;
    m_moves.rename(m_patchFolder, m_retiredFolder, error);
    if (error) return false;
    m_moves.rename(m_nextFolder, m_patchFolder, error);
    if (error) {
        std::error_code undone;
        m_moves.rename(m_retiredFolder, m_patchFolder, undone);
        // Otherwise the next installer puts it back when it starts.
        if (undone) logError("the patch folder waits beside its place");
        return false;
    }
    // What is left of the retired folder goes before the next run.
    m_moves.removeAll(m_retiredFolder);
    return true;
}
