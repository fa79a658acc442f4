/*
 * Gives the fuzz harnesses their file handling: a scratch folder for the process, a raw byte
 * writer and a way to clear the folder between inputs.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>

namespace fuzz {

std::filesystem::path ScratchFolder(const char* harness) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::exists("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    // The process id keeps harnesses running in parallel out of each other's files.
    std::filesystem::path folder =
        base / ("noodle-fuzz-" + std::string(harness) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, ec);
    return folder;
}

void WriteBytes(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    // Binary mode and truncation leave exactly the input's bytes, with nothing remaining from a
    // longer earlier file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Empty(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace fuzz
