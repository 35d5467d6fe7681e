// Patch archives made on the spot, and folders that cannot be moved, for the tests of the patching.
#pragma once

#include <zip.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/patch/PatchInstaller.h"

using Entries = std::vector<std::pair<std::string, std::string>>;

enum class Packing { Stored, Deflated };

// Stored without compression, so that a test can find and damage the contents. A name that ends with "/"
// is a folder.
inline std::string zipOf(const Entries& entries, Packing packing = Packing::Stored) {
    const engine::TemporaryFolder folder;
    const std::string path = folder.path() + "a.zip";
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    const int method = packing == Packing::Deflated ? Z_DEFLATED : 0;
    const int level = packing == Packing::Deflated ? Z_BEST_COMPRESSION : 0;
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, level);
        zipWriteInFileInZip(archive, bytes.data(), bytes.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return engine::Files::read(path).value();
}

/// Stands for an immutable folder: neither it nor what it holds can be moved or removed. A move to a path
/// that `refused` names fails as well.
inline PatchFolderMoves immovable(const std::filesystem::path& folder,
                                  std::function<bool(const std::filesystem::path& to)> refused = {}) {
    const auto holds = [folder](const std::filesystem::path& path) {
        const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder);
        return !relative.empty() && *relative.begin() != "..";
    };
    return {.rename =
                [holds, refused](const std::filesystem::path& from, const std::filesystem::path& to,
                                 std::error_code& error) {
                    if (holds(from) || holds(to) || (refused && refused(to))) {
                        error = std::make_error_code(std::errc::operation_not_permitted);
                    } else {
                        PatchFolderMoves::renameAsIs(from, to, error);
                    }
                },
            .removeAll =
                [holds](const std::filesystem::path& path) {
                    return !holds(path) && PatchFolderMoves::removeWhole(path);
                }};
}
