// assets/levels/levels.json: any bytes give a level list the game can play, or a DataError.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "content/JsonReader.h"
#include "content/LevelList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Input may be refused with a DataError alone; another exception type would escape and stop
    // the run.
    try {
        auto levels = content::ReadLevelList(content::JsonDocument::Parse(text, "levels.json"));
        bool playable = false;
        for (const Orv::Level& level : levels->Levels) {
            if (level.LoadLevelID.find("Level") == std::string::npos)
                fuzz::Broken("a level scene without \"Level\"");
            // One level that is not a tutorial is enough. An empty list leaves the flag false and
            // is reported below, as is a list of tutorials only.
            playable = playable || !level.IsTutorial();
        }
        if (!playable) fuzz::Broken("a list with no level to loop over");
    } catch (const content::DataError& e) {
        // The error must name the file given to Parse.
        if (e.file() != "levels.json") fuzz::Broken("an error without the file", e.what());
    }
    return 0;
}
