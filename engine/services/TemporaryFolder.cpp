/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction, ignoring errors.
 */
#include "engine/services/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/services/Log.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "pandemora-XXXXXX";
    // mkdtemp() writes the final name over the X's in place.
    if (!error && mkdtemp(pattern.data())) {
        m_path = pattern + '/';
    } else {
        logError("cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine
