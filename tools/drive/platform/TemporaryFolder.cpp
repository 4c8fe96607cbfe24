/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with the
 * object.
 */
#include "drive/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace solvary {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "solvary-XXXXXX") {
    // mkdtemp() writes the real name over the six X's, in path_ itself.
    if (!::mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not report failure by throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace solvary
