/*
 * Wraps parsed JSON in values that carry their file name and path, so a failed check can say where
 * it happened. Field and Items extend the path as they descend, the typed getters check the kind
 * before converting, and all of them report through Fail. A JsonValue only points into the tree
 * its JsonDocument owns, so it must not outlive the last copy of that document.
 */
#include "content/JsonReader.h"

#include <limits>
#include <optional>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace content {

JsonValue::JsonValue(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

void JsonValue::Fail(const std::string& reason) const {
    throw DataError(file_, path_, reason);
}

void JsonValue::Expect(bool ok, const char* kind) const {
    if (!ok) Fail(std::string("expected ") + kind + ", found " + value_->type_name());
}

bool JsonValue::Has(const std::string& key) const {
    // False for anything but an object, so an optional field can be tested without a throw.
    return value_->is_object() && value_->contains(key);
}

JsonValue JsonValue::Field(const std::string& key) const {
    Expect(value_->is_object(), "an object");
    auto it = value_->find(key);
    if (it == value_->end()) Fail("missing field \"" + key + "\"");
    // From the root "$", Field("levels"), Items() and Field("scene") on the third item give
    // "$.levels[2].scene".
    return JsonValue(*it, file_, path_ + "." + key);
}

std::vector<JsonValue> JsonValue::Items() const {
    Expect(value_->is_array(), "an array");
    std::vector<JsonValue> out;
    out.reserve(value_->size());
    for (size_t i = 0; i < value_->size(); ++i)
        out.emplace_back((*value_)[i], file_, path_ + "[" + std::to_string(i) + "]");
    return out;
}

std::string JsonValue::String() const {
    Expect(value_->is_string(), "a string");
    return value_->get<std::string>();
}

std::string JsonValue::NonEmptyString() const {
    std::string s = String();
    if (s.empty()) Fail("must not be empty");
    return s;
}

int JsonValue::Int() const {
    // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and fails.
    Expect(value_->is_number_integer(), "an integer");
    // Large unsigned values are caught before the signed conversion. 18446744073709551615 would
    // otherwise turn into -1 and pass the range check below.
    if (value_->is_number_unsigned() &&
        value_->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
        Fail("integer out of range");
    const auto v = value_->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail("integer out of range");
    return static_cast<int>(v);
}

double JsonValue::Number() const {
    // Integers count as numbers too, so 3 reads as 3.0.
    Expect(value_->is_number(), "a number");
    return value_->get<double>();
}

bool JsonValue::Bool() const {
    Expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

JsonDocument JsonDocument::Load(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = engine::io::ReadFile(file, &error);
    if (!text) throw DataError(file.string(), "$", "cannot be read (" + error + ")");
    return Parse(*text, file.string());
}

JsonDocument JsonDocument::Parse(const std::string& text, const std::string& fileName) {
    // Copies of the document share this one constant tree.
    return JsonDocument(std::make_shared<const nlohmann::json>(engine::io::ParseJson(text, fileName)),
                        fileName);
}

}  // namespace content
