/*
 * Makes a uniquely named directory under the system temporary directory with mkdtemp and removes
 * it, with everything in it, on destruction. Files are named relative to it and read or written
 * whole as bytes.
 */
#include "tests/support/TempDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tallivant::test_support {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallivant-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in pattern's own buffer, so pattern holds the real path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

void TempDirectory::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // trunc replaces whatever an earlier file of that name held.
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> TempDirectory::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    // Reads up to end of file; a file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TempDirectory::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted because directory_iterator gives no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tallivant::test_support
