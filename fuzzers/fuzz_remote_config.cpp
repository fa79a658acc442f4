// remote_config.json: any bytes give a JSON object or a DataError naming the file.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/io/DataError.h"
#include "engine/sdk/Analytics.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A DataError is the one accepted refusal, and it must name the file passed in.
    try {
        nlohmann::json config = engine::sdk::ParseRemoteConfig(text, "remote_config.json");
        // Once the type is confirmed, the whole value is serialised to walk every node. The
        // replace handler substitutes invalid UTF-8, which the default strict handler would throw
        // on.
        if (!config.is_object()) fuzz::Broken("a configuration that is not an object");
        (void)config.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const engine::io::DataError& e) {
        if (e.file() != "remote_config.json") fuzz::Broken("an error without the file", e.what());
    }
    return 0;
}
