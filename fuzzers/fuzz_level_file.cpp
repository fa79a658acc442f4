// assets/levels/<scene>.json: any bytes give a layout the track builder can take, or a DataError.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "content/JsonReader.h"
#include "content/LevelFile.h"
#include "engine/spline/Spline.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

namespace {
void CheckPercent(double p) {
    // The test is written as a negated range so that NaN, which fails both comparisons, is
    // reported too.
    if (!(p >= 0.0 && p <= 1.0)) fuzz::Broken("a percent outside 0 to 1", std::to_string(p));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Only DataError is an accepted refusal. Any other exception leaves the function uncaught and
    // ends the run as a finding.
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
            // Equal ends are refused as well, so a piece must have some length.
            if (!(piece.from < piece.to)) fuzz::Broken("a piece that ends before it starts");
        }
        for (const auto& pad : track.jumpPads) CheckPercent(pad.percent);
        for (double finish : track.finishes) CheckPercent(finish);
        // Exactly one kind of ending must be present. The two sides are equal when the level has
        // both an end game and finishes, or neither, and those are the two cases reported.
        if (layout.endGame.has_value() == !track.finishes.empty())
            fuzz::Broken("a level that ends twice or never");
        if (layout.endGame) CheckPercent(layout.endGame->percent);
        for (const auto& row : layout.money) {
            CheckPercent(row.percent);
            if (row.count < 1 || row.count > content::kMoneyRowMaxCount ||
                !(std::fabs(row.offset) <= content::kMoneyMaxOffset))
                fuzz::Broken("a money row out of range");
        }
        int props = 0;
        // Measures the track through the engine's spline, since scenery rows are given as shares
        // of the length while their spacing is a distance.
        const double length = [&] {
            engine::Spline spline;
            spline.SetPoints(track.points);
            return spline.length();
        }();
        for (const content::SceneryRow& row : layout.look.scenery) {
            // One negated conjunction covers spacing, distance and size together, so a NaN in a
            // compared field fails it. The spacing is checked here before it serves as a divisor
            // below.
            if (!(row.every >= content::kSceneryMinEvery && row.near >= content::kSceneryMinNear &&
                  row.near <= row.far && row.far <= content::kSceneryMaxFar && row.sizeMin <= row.sizeMax &&
                  row.sizeMin >= content::kSceneryMinSize && row.sizeMax <= content::kSceneryMaxSize))
                fuzz::Broken("a scenery row out of range");
            CheckPercent(row.from);
            CheckPercent(row.to);
            if (!(row.from < row.to)) fuzz::Broken("a scenery row that ends before it starts");
            // Counts the props a row places, with one at its start, doubled for both sides. On a
            // track 100 long, a row from 0.25 to 0.75 with spacing 10 gives 5 + 1 = 6 per side, so
            // 12 for both.
            props += (row.side == content::ScenerySide::Both ? 2 : 1) *
                     (static_cast<int>(length * (row.to - row.from) / row.every) + 1);
        }
        // The limit applies to the sum over all rows, so rows that are each acceptable can still
        // break it together.
        if (props > content::kSceneryMaxProps) fuzz::Broken("more scenery than a level takes");
    } catch (const content::DataError& e) {
        // A refusal must carry the name passed to Parse, so that a bad level can be traced to its
        // file.
        if (e.file() != "Level1.json") fuzz::Broken("an error without the file", e.what());
    }
    return 0;
}
