#pragma once
// Writes JSON text into a buffer it keeps, so that writing a value again allocates nothing once the buffer
// has grown to its size (the library's own dump makes a new string and output adapter every time). Text
// that is not UTF-8 is written replaced, as a failed write would lose the whole file.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::io {

class JsonWriter {
  public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(JsonWriter&&) noexcept;
    JsonWriter& operator=(JsonWriter&&) noexcept;

    // The text of `value` and a newline; `indent` spaces a level, or -1 for one line. Valid until the next
    // call.
    std::string_view Line(const nlohmann::json& value, int indent);

  private:
    struct Buffer;
    std::unique_ptr<Buffer> buffer_;
};

}  // namespace engine::io
