#pragma once
// A small reader over a parsed JSON file that knows where it is. Every failure throws a DataError naming
// the file, the JSON path ("levels[2].scene") and the reason, so a bad asset never half-loads silently.
//
//   JsonDocument doc = JsonDocument::Load(path);
//   std::string name = doc.root().Field("name").String();
//   for (const JsonValue& item : doc.root().Field("levels").Items()) ...
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/DataError.h"

namespace content {

using DataError = engine::io::DataError;

class JsonValue {
  public:
    JsonValue(const nlohmann::json& value, std::string file, std::string path);

    const std::string& path() const { return path_; }
    bool Has(const std::string& key) const;
    // A member that must be there.
    JsonValue Field(const std::string& key) const;
    std::vector<JsonValue> Items() const;

    std::string String() const;
    // A string that must not be empty.
    std::string NonEmptyString() const;
    int Int() const;
    double Number() const;
    bool Bool() const;

    // Throws a DataError at this value.
    [[noreturn]] void Fail(const std::string& reason) const;

  private:
    void Expect(bool ok, const char* kind) const;

    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

class JsonDocument {
  public:
    // Reads and parses the file; a missing, unreadable or oversized file and any JSON failure are a
    // DataError too.
    static JsonDocument Load(const std::filesystem::path& file);
    static JsonDocument Parse(const std::string& text, const std::string& fileName);

    JsonValue root() const { return JsonValue(*json_, file_, "$"); }

  private:
    JsonDocument(std::shared_ptr<const nlohmann::json> json, std::string file)
        : json_(std::move(json)), file_(std::move(file)) {}

    std::shared_ptr<const nlohmann::json> json_;
    std::string file_;
};

}  // namespace content
