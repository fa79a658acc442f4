#pragma once
// A top-down picture of one level for level design, drawn from its file (nothing is built or played):
// the track with its ground and platform pieces, slide areas and jump pads, gates with their stat and
// value, bottles, the conveyor lanes, machines with their walls (tier and threshold), money rows, the
// finish or the end game with the head past the track's end, and a ruler of metres along the track.
// The track runs up the picture from its start at the bottom.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "tools/MapCanvas.h"

namespace content {
struct LevelLayout;
}

namespace tools {

class LevelMap {
  public:
    // Draws the whole picture; throws std::runtime_error when the font cannot be read.
    explicit LevelMap(const content::LevelLayout& layout);
    ~LevelMap();

    const MapCanvas& canvas() const { return *canvas_; }
    // Where a point of the track (a percent, metres to its right) lies in the picture.
    engine::Vector2 PixelAt(double percent, float across = 0.0f) const;

  private:
    class Painter;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<MapCanvas> canvas_;
};

struct LevelMapSize {
    int width = 0;
    int height = 0;
};

// Reads <levelsDir>/<level>.json and writes the picture to `png`. Throws content::DataError for a bad
// level file and std::runtime_error when the picture cannot be made or written.
LevelMapSize DrawLevelMap(const std::filesystem::path& levelsDir, const std::string& level,
                          const std::filesystem::path& png);

}  // namespace tools
