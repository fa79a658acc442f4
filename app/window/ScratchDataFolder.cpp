/*
 * Copies a source folder entry by entry into a uniquely named temporary folder, which the
 * destructor removes with all its contents.
 */
#include "ScratchDataFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/sdk/Analytics.h"
#include "engine/settings/Log.h"

namespace window {

namespace fs = std::filesystem;

ScratchDataFolder::ScratchDataFolder(const fs::path& source) {
    std::string pattern = (fs::temp_directory_path() / "noodle-runner-look-XXXXXX").string();
    // mkdtemp replaces the X's in the pattern's own buffer, so the string names the real folder
    // only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch data folder in " +
                                 fs::temp_directory_path().string());
    path_ = pattern;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
        if (entry.path().filename() == engine::sdk::DesktopAnalytics::kLogFileName) continue;
        // Each entry has its own error code, so one failed copy is logged and the loop goes on to
        // the next entry.
        std::error_code copyError;
        fs::copy(entry.path(), path_ / entry.path().filename(), fs::copy_options::recursive, copyError);
        if (copyError)
            engine::Log::Warning("screenshot: " + entry.path().string() + " not copied (" +
                                 copyError.message() + "); the picture is taken without it");
    }
}

ScratchDataFolder::~ScratchDataFolder() {
    // With an error code, a file system failure during removal is ignored instead of thrown from
    // the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace window
