// The kept-buffer writer gives the library's own text, so files it writes read the same as before.
#include "engine/io/JsonWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

TEST(JsonWriterTest, WritesWhatTheLibraryDumpWritesAndANewline) {
    const json values[] = {
        json::object(),
        {{"LastLevel", 3}, {"Volume", 0.75f}, {"UserID", "a-b-c"}, {"Big", 1e300}, {"Neg", -12}},
        {{"nested", {{"list", {1, 2.5, "three", nullptr, true}}, {"empty", json::array()}}}},
        {{"quote \" and \\ and \n", "ünï\tcode"}},
        {{"bad", std::string("\xff\xfe not UTF-8")}},
    };
    engine::io::JsonWriter writer;
    for (int round = 0; round < 2; ++round)  // the second round writes into the buffer the first one grew
        for (const json& v : values)
            for (int indent : {2, -1}) {
                const std::string expected =
                    v.dump(indent, ' ', false, json::error_handler_t::replace) + "\n";
                EXPECT_EQ(writer.Line(v, indent), expected) << "indent " << indent;
            }
}

}  // namespace
