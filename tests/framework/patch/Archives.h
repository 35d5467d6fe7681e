// Patch archives made on the spot, for the tests of the patching.
#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"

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
