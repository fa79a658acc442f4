#include "engine/io/JsonWriter.h"

#include <string>

namespace engine::io {

// The serializer writes through an adapter bound to `text`, so the two live together, behind a pointer,
// and a JsonWriter can move.
struct JsonWriter::Buffer {
    std::string text;
    nlohmann::detail::serializer<nlohmann::json> serializer{nlohmann::detail::output_adapter<char>(text), ' ',
                                                            nlohmann::json::error_handler_t::replace};
};

JsonWriter::JsonWriter() : buffer_(std::make_unique<Buffer>()) {}
JsonWriter::~JsonWriter() = default;
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;

std::string_view JsonWriter::Line(const nlohmann::json& value, int indent) {
    buffer_->text.clear();
    if (indent >= 0)
        buffer_->serializer.dump(value, true, false, static_cast<unsigned>(indent));
    else
        buffer_->serializer.dump(value, false, false, 0);
    buffer_->text += '\n';
    return buffer_->text;
}

}  // namespace engine::io
