#pragma once
// A data file that could not be taken, with the file, the place in it and the reason. The place is a JSON
// path ("$.levels[2].scene") or, for text that is not JSON at all, the byte where reading stopped.
#include <stdexcept>
#include <string>

namespace engine::io {

class DataError : public std::runtime_error {
  public:
    DataError(std::string file, std::string path, std::string reason);
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string file_;
    std::string path_;
    std::string reason_;
};

}  // namespace engine::io
