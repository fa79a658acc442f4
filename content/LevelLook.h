#pragma once
// How a level looks, under "look" in its file; every key may be left out (the meadow below):
//   "look": { "sky": "#87CEEB", "ground": "#8CCB7E", "track": ["#F4C77D", "#E39A5B"], "sun": "#FFF8E8",
//             "scenery": [ { "kind": "tree", "color": "#5DBB63", "every": 9, "near": 9, "far": 24,
//                            "size": [0.9, 1.4], "side": "both", "from": 0, "to": 1 }, ... ] }
// "sky" is the camera's background, which the horizon haze and the distance fog are made from; "ground"
// the lawn around the track; "track" the two colours of the ground pieces' stripes; "sun" the colour of
// the level's light (the renderer's own sun without it).
// A scenery row stands props of one kind beside the track from percent "from" to "to" (the whole track):
// one about every "every" metres on each "side" ("both", "left" or "right"), "near" to "far" metres from
// the track's middle, scaled "size" (a range), in "color" (white: as the model is). Props never stand
// nearer the track than "near" where the track bends, nor by a machine or in the end game's set.
#include <optional>
#include <vector>

#include "content/Looks.h"
#include "engine/math/Color.h"

namespace content {

enum class SceneryKind { Tree, Pine, Palm, Bush, Rock, Cactus, Mushroom, Bamboo, Bowl, Lantern, Flag };
enum class ScenerySide { Both, Left, Right };

struct SceneryRow {
    SceneryKind kind = SceneryKind::Tree;
    engine::Color color = engine::Color::white();
    float every = 10.0f;
    float near = 9.0f;
    float far = 20.0f;
    float sizeMin = 1.0f;
    float sizeMax = 1.0f;
    ScenerySide side = ScenerySide::Both;
    double from = 0.0;
    double to = 1.0;
};

struct LevelLook {
    engine::Color sky = engine::Color::Hex(0x87CEEB);
    engine::Color ground = palette::kLawn;
    engine::Color track = palette::kTrack;
    engine::Color trackEdge = palette::kTrackEdge;
    std::optional<engine::Color> sun;
    std::vector<SceneryRow> scenery;
};

inline constexpr float kSceneryMinNear = 6.5f;  // metres from the track's middle: clear of it and its lane
inline constexpr float kSceneryMaxFar = 80.0f;
inline constexpr float kSceneryMinEvery = 2.0f;
inline constexpr float kSceneryMaxEvery = 200.0f;
inline constexpr float kSceneryMinSize = 0.3f;
inline constexpr float kSceneryMaxSize = 4.0f;
inline constexpr int kSceneryMaxProps = 800;  // in one level, all rows together

}  // namespace content
