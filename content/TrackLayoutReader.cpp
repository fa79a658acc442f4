/*
 * Reads a level's JSON into a TrackLayout and checks the values on the way. The track and its
 * points are required; movement, clamp and items may be left out, and a missing optional field
 * keeps the default already held by its struct. Items are sorted by kind into separate lists, each
 * in file order. A failure is raised on the JSON value at fault, so the message can point to it.
 */
#include "content/TrackLayoutReader.h"

#include "content/LevelRules.h"

#include <cmath>

namespace content {

namespace {

// Only a value present in the file is checked; the fallback is returned as it is. `loOpen` shuts
// out the lower bound itself, so a speed or width of 0 is refused.
float RangedField(const JsonValue& obj, const char* key, float fallback, double lo, double hi,
                  bool loOpen = false) {
    return obj.Has(key) ? static_cast<float>(NumberIn(obj.Field(key), lo, hi, loOpen)) : fallback;
}

// The count is checked before any number is read, so callers can index the result up to `count`
// without a test of their own.
std::vector<double> Numbers(const JsonValue& v, size_t count, double limit) {
    std::vector<JsonValue> items = v.Items();
    if (items.size() != count)
        v.Fail("expected " + std::to_string(count) + " numbers, found " + std::to_string(items.size()));
    std::vector<double> out;
    for (const JsonValue& item : items) out.push_back(NumberIn(item, -limit, limit));
    return out;
}

void ReadSpan(const JsonValue& item, double& from, double& to) {
    from = Percent(item.Field("from"));
    JsonValue toValue = item.Field("to");
    to = Percent(toValue);
    // Equal ends are refused too: 0.3 to 0.3 fails, so a span that is read always runs forward.
    if (to <= from)
        toValue.Fail("\"to\" (" + NumberText(to) + ") must lie after \"from\" (" + NumberText(from) + ")");
}

constexpr double kCoordinateLimit = 100000.0;

}  // namespace

TrackLayout ReadTrackLayout(const JsonValue& root) {
    TrackLayout layout;
    JsonValue track = root.Field("track");
    JsonValue points = track.Field("points");
    for (const JsonValue& p : points.Items()) {
        std::vector<double> c = Numbers(p, 3, kCoordinateLimit);
        engine::Vector3 point(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]));
        // A squared distance below 1e-6 means closer than 1 mm. Only the point just before is
        // compared, so a track may return to an earlier place.
        if (!layout.points.empty() && (point - layout.points.back()).sqrMagnitude() < 1e-6f)
            p.Fail("repeats the point before it");
        layout.points.push_back(point);
    }
    // An empty list ends here as well, so whoever uses the layout can rely on a first point and at
    // least one stretch.
    if (layout.points.size() < 2)
        points.Fail("a track needs at least two points, found " + std::to_string(layout.points.size()));
    if (track.Has("start")) layout.start = Percent(track.Field("start"));

    if (root.Has("movement")) {
        JsonValue m = root.Field("movement");
        auto& d = layout.movement;
        d.DefaultSpeed = RangedField(m, "defaultSpeed", d.DefaultSpeed, 0.0, 100.0, true);
        d.SlideSpeed = RangedField(m, "slideSpeed", d.SlideSpeed, 0.0, 100.0, true);
        d.SpeedBlendDuration = RangedField(m, "speedBlendDuration", d.SpeedBlendDuration, 0.0, 10.0);
    }
    if (root.Has("clamp")) {
        JsonValue c = root.Field("clamp");
        auto& d = layout.clamp;
        // The two angle ranges meet at 0, so a minimum and maximum given in the file can never
        // cross.
        d.MinRotateAngle = RangedField(c, "minRotateAngle", d.MinRotateAngle, -90.0, 0.0);
        d.MaxRotateAngle = RangedField(c, "maxRotateAngle", d.MaxRotateAngle, 0.0, 90.0);
        d.MovementWidth = RangedField(c, "movementWidth", d.MovementWidth, 0.0, 50.0, true);
        d.RotateSpeed = RangedField(c, "rotateSpeed", d.RotateSpeed, 0.0, 100.0);
        d.RecoverySpeed = RangedField(c, "recoverySpeed", d.RecoverySpeed, 0.0, 100.0);
        d.Sensitivity = RangedField(c, "sensitivity", d.Sensitivity, 0.0, 100.0, true);
    }

    if (!root.Has("items")) return layout;
    for (const JsonValue& item : root.Field("items").Items()) {
        // Kept as a JSON value, so that an unknown kind is reported at the "kind" field and not at
        // the whole item.
        JsonValue kindValue = item.Field("kind");
        const std::string kind = kindValue.String();
        if (kind == "ground" || kind == "platform") {
            TrackPiece piece;
            piece.kind = kind == "ground" ? TrackPiece::Kind::Ground : TrackPiece::Kind::Platform;
            ReadSpan(item, piece.from, piece.to);
            piece.width = RangedField(item, "width", piece.width, 0.0, 100.0, true);
            piece.height = RangedField(item, "height", piece.height, -50.0, 50.0);
            layout.pieces.push_back(piece);
        } else if (kind == "slideArea") {
            SlideArea area;
            ReadSpan(item, area.from, area.to);
            layout.slideAreas.push_back(area);
        } else if (kind == "jumpPad") {
            JumpPad pad;
            pad.percent = Percent(item.Field("percent"));
            if (item.Has("offset")) {
                std::vector<double> o = Numbers(item.Field("offset"), 2, 50.0);
                pad.offset = {static_cast<float>(o[0]), static_cast<float>(o[1])};
            }
            pad.force = RangedField(item, "force", pad.force, 0.0, 100000.0, true);
            if (item.Has("size")) {
                JsonValue sizeValue = item.Field("size");
                std::vector<double> s = Numbers(sizeValue, 3, 50.0);
                // Numbers accepts -50 to 50, which suits offsets, so zero and negative sizes have
                // to be turned away here.
                for (double v : s)
                    if (v <= 0.0) sizeValue.Fail("sizes must be positive");
                pad.size = {static_cast<float>(s[0]), static_cast<float>(s[1]), static_cast<float>(s[2])};
            }
            layout.jumpPads.push_back(pad);
        } else if (kind == "finish") {
            layout.finishes.push_back(Percent(item.Field("percent")));
        } else {
            kindValue.Fail("unknown item kind \"" + kind + "\"");
        }
    }
    return layout;
}

}  // namespace content
