// assets/levels/<scene>.json: any bytes give a layout the track builder can take, or a DataError.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "content/JsonReader.h"
#include "content/LevelFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

namespace {
void CheckPercent(double p) {
    if (!(p >= 0.0 && p <= 1.0)) fuzz::Broken("a percent outside 0 to 1", std::to_string(p));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        content::LevelLayout layout =
            content::ReadLevelLayout(content::JsonDocument::Parse(text, "Level1.json"), "Level1");
        const content::TrackLayout& track = layout.track;
        if (track.points.size() < 2) fuzz::Broken("a track of fewer than two points");
        for (const engine::Vector3& p : track.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                fuzz::Broken("a point not finite");
        CheckPercent(track.start);
        for (const auto& piece : track.pieces) {
            CheckPercent(piece.from);
            CheckPercent(piece.to);
            if (!(piece.from < piece.to)) fuzz::Broken("a piece that ends before it starts");
        }
        for (const auto& pad : track.jumpPads) CheckPercent(pad.percent);
        for (double finish : track.finishes) CheckPercent(finish);
        if (layout.endGame.has_value() == !track.finishes.empty())
            fuzz::Broken("a level that ends twice or never");
        if (layout.endGame) CheckPercent(layout.endGame->percent);
        for (const auto& row : layout.money) {
            CheckPercent(row.percent);
            if (row.count < 1 || row.count > content::kMoneyRowMaxCount ||
                !(std::fabs(row.offset) <= content::kMoneyMaxOffset))
                fuzz::Broken("a money row out of range");
        }
    } catch (const content::DataError& e) {
        if (e.file() != "Level1.json") fuzz::Broken("an error without the file", e.what());
    }
    return 0;
}
