/*
 * Turns a level layout into a top-down picture. The painter samples the track's spline to find its
 * extent, and from that fixes one scale, the picture's size and the mapping from world to pixels.
 * It then paints layer by layer onto a canvas, where later layers cover earlier ones. Things
 * placed by a percent of the track and a sideways offset in metres go through the same spline and
 * mapping, so shapes and labels stay aligned. The painter is kept after drawing so that pixel
 * positions can still be asked for.
 */
#include "tools/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "content/EndGameBuilder.h"
#include "content/LevelFile.h"
#include "content/MachineBuilder.h"
#include "engine/spline/Spline.h"
#include "tools/MapCanvas.h"
#include "tools/MapPalette.h"
#include "track/MachinePlatformCreator.h"

namespace tools {

namespace {

using content::LevelLayout;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float kPixelsPerMetre = 24.0f;
constexpr float kMaxSide = 12000.0f;  // pixels: a very long track is drawn smaller
constexpr float kMargin = 30.0f;      // metres of picture around what is drawn, across
constexpr float kHeader = 120.0f;     // pixels
constexpr float kRuler = 60.0f;       // pixels left of the track's extent
constexpr float kSampleStep = 0.5f;   // metres between track samples

using namespace map_palette;

// std::to_string already writes the minus, so only positive numbers need a sign added: 5 gives
// "+5", -3 gives "-3" and 0 stays "0".
std::string Signed(int v) {
    return (v > 0 ? "+" : "") + std::to_string(v);
}

// Fixed notation with no decimals rounds to whole metres, so 12.6 reads "13 m".
std::string Metres(double v) {
    std::ostringstream s;
    s.precision(0);
    s << std::fixed << v << " m";
    return s.str();
}

// Callers cast the drift of gates and of bottles to this index, so the table's order must follow
// the numeric values of both enums. A number outside the table gives an empty text.
const char* DriftName(int drift) {
    static const char* names[] = {"", "drift left", "drift right", "drift fwd", "drift back"};
    return drift >= 0 && drift < 5 ? names[drift] : "";
}

// World x and z to picture pixels: x to the right, z up the picture.
class Frame {
  public:
    Frame(float minX, float maxZ, float scale, float left, float top)
        : minX_(minX), maxZ_(maxZ), scale_(scale), left_(left), top_(top) {}
    // World height is dropped. Pixel rows grow downwards, so z is measured back from maxZ. With
    // minX -10, scale 24 and left 60, a world x of -4 lands at 60 + 6 * 24 = 204.
    Vector2 operator()(Vector3 world) const {
        return {left_ + (world.x - minX_) * scale_, top_ + (maxZ_ - world.z) * scale_};
    }
    float Pixels(float metres) const { return metres * scale_; }

  private:
    float minX_, maxZ_, scale_, left_, top_;
};

}  // namespace

// Measures in its constructor and paints in Draw. The measurements do not change afterwards, so At
// gives the same answers during and after drawing.
class LevelMap::Painter {
  public:
    explicit Painter(const LevelLayout& layout) : layout_(layout) {
        spline_.SetPoints(layout.track.points);
        length_ = spline_.length();
        // The bounds start inside out, so the first sample replaces all four. Even a track of zero
        // length gets one sample, at distance 0.
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        // The small slack keeps rounding in the length from dropping the last sample when the
        // length is a multiple of the step. Otherwise the last sample falls less than one step
        // short of the end, which the padding below absorbs.
        for (double d = 0.0; d <= length_ + 1e-3; d += kSampleStep) {
            const Vector3 p = spline_.EvaluatePosition(PercentAt(d));
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
        // Room for the machines beside the track, the head past its end and the labels.
        const float across = content::kMachineBodyX + 3.0f;
        minX -= across;
        // The right side gets 6 metres more than the left because the wall, slide and finish
        // labels start beside the track there and run to the right.
        maxX += across + 6.0f;
        minZ -= 4.0f;
        maxZ += content::kHeadWaitZ + 4.0f;
        const float extentX = maxX - minX, extentZ = maxZ - minZ;
        // One scale serves both axes, so shapes keep their proportions. An extent of 600 m along z
        // allows 12000 / 600 = 20 pixels a metre; up to 500 m the full 24 is used.
        scale_ = std::min({kPixelsPerMetre, kMaxSide / extentZ, kMaxSide / extentX});
        width_ = static_cast<int>(std::ceil(kRuler + extentX * scale_ + kMargin));
        height_ = static_cast<int>(std::ceil(kHeader + extentZ * scale_ + kMargin));
        // The world corner (minX, maxZ) maps to pixel (kRuler, kHeader), which leaves the strip on
        // the left and the band on top outside the track's extent.
        frame_ = Frame(minX, maxZ, scale_, kRuler, kHeader);
    }

    // The order of the calls is the paint order: track pieces first, then what lies on them, and
    // the header last so its white band covers anything that reaches up there. The painting
    // helpers use c_, so they may run only inside this method. It is cleared at the end because
    // the canvas then belongs to the caller.
    std::unique_ptr<MapCanvas> Draw() {
        auto canvas = std::make_unique<MapCanvas>(width_, height_, kGrass);
        c_ = canvas.get();
        Pieces();
        SlideAreas();
        CentreLine();
        Lanes();
        JumpPads();
        Money();
        Machines();
        Gates();
        Bottles();
        Ends();
        Ruler();
        Header();
        c_ = nullptr;
        return canvas;
    }

    // The percent is a fraction from 0 to 1, and a negative `across` lies left of the track. No
    // canvas is needed, so this also works after Draw.
    Vector2 At(double percent, float across = 0.0f) const {
        const engine::SplineSample s = spline_.Evaluate(percent);
        return frame_(s.position + s.right() * across);
    }

  private:
    // On a 200 m track, 50 m gives 0.25 and 210 m is held at 1. A track without length gives 0
    // instead of dividing by zero.
    double PercentAt(double distance) const {
        return length_ > 0 ? std::clamp(distance / length_, 0.0, 1.0) : 0.0;
    }
    // A band along the track from `from` to `to` (percents) between two lateral offsets.
    void Band(double from, double to, float left, float right, Color c) {
        const double d0 = from * length_, d1 = to * length_;
        // Short quads let the band follow bends. The last one is cut at the band's end: 10 m to
        // 11.2 m gives 10 to 10.5, 10.5 to 11 and 11 to 11.2. Nothing is drawn when `to` does not
        // exceed `from`.
        for (double d = d0; d < d1; d += kSampleStep) {
            const double a = PercentAt(d), b = PercentAt(std::min(d + kSampleStep, d1));
            c_->FillPolygon({At(a, left), At(b, left), At(b, right), At(a, right)}, c);
        }
    }
    // A box across the track at a percent: `width` across about `across`, `depth` along.
    void Across(double percent, float across, float width, float depth, Color c) {
        // The track's direction is sampled once, at the middle, so the box turns with the track
        // but stays straight. The corners are listed in order round the box, as the polygon fill
        // joins neighbours in the list.
        const engine::SplineSample s = spline_.Evaluate(percent);
        const Vector3 mid = s.position + s.right() * across, r = s.right() * (width * 0.5f),
                      f = s.forward * (depth * 0.5f);
        c_->FillPolygon({frame_(mid - r - f), frame_(mid + r - f), frame_(mid + r + f), frame_(mid - r + f)},
                        c);
    }
    // Keeps labels readable when a long track shrinks the scale. It already matters at full scale:
    // 0.35 * 24 = 8.4 becomes 10.
    float Size(float px) const { return std::max(10.0f, px); }

    void Pieces() {
        for (const content::TrackPiece& piece : layout_.track.pieces)
            Band(piece.from, piece.to, -piece.width / 2, piece.width / 2,
                 piece.kind == content::TrackPiece::Kind::Ground ? kGround : kPlatform);
    }
    void SlideAreas() {
        for (const content::SlideArea& area : layout_.track.slideAreas) {
            Band(area.from, area.to, -2.0f, 2.0f, kSlide);
            // The label starts just outside the band, whose right edge is at 2 metres.
            const Vector2 p = At(area.from, 2.2f);
            c_->Text(p.x, p.y, Size(scale_ * 0.5f), "slide", kInk);
        }
    }
    // Dashes of 2 metres with gaps of 2. PercentAt clamps the last dash to the track's end, so on
    // a 101 m track it runs from 100 to 101.
    void CentreLine() {
        for (double d = 0.0; d < length_; d += 4.0)
            c_->Line(At(PercentAt(d)), At(PercentAt(d + 2.0)), 1.5f, kCentreLine);
    }
    void Lanes() {
        const float lane = MachinePlatformCreator::LANE_X;
        for (const content::ConveyorLane& l : layout_.trackObjects.conveyors) {
            Band(l.from, l.to, lane - 0.45f, lane + 0.45f, kLane);
            // Faint bars every 1.5 metres, counted from the lane's own start and as wide as its
            // band.
            for (double d = l.from * length_; d < l.to * length_; d += 1.5)
                Across(PercentAt(d), lane, 0.9f, 0.15f, Color(1, 1, 1, 0.25f));
        }
    }
    void JumpPads() {
        for (const content::JumpPad& pad : layout_.track.jumpPads) {
            Across(pad.percent, pad.offset.x, pad.size.x, pad.size.z, kPad);
            const Vector2 p = At(pad.percent, pad.offset.x);
            c_->Text(p.x, p.y, Size(scale_ * 0.45f), "JUMP", kInk, TextAnchor::Centre);
        }
    }
    void Money() {
        for (const content::MoneyRow& row : layout_.money) {
            for (int i = 0; i < row.count; ++i) {
                // The first pickup sits at the row's own percent, and the others follow at equal
                // distances along the track rather than at equal steps of percent.
                const double p =
                    spline_.Travel(row.percent, content::kMoneyRowSpacing * static_cast<float>(i));
                // The radius follows the scale down to 15 pixels a metre; below that, 3 pixels
                // keep the pickups visible.
                c_->FillCircle(At(p, row.offset), std::max(3.0f, scale_ * 0.2f), kMoney);
            }
            const Vector2 label = At(row.percent, row.offset + 0.5f);
            c_->Text(label.x, label.y, Size(scale_ * 0.4f), "$" + std::to_string(row.count), kInk);
        }
    }
    void Gates() {
        for (const content::GatePlacement& g : layout_.trackObjects.gates) {
            // Drawn deeper than they are, so the value reads.
            Across(g.percent, g.offset.x, content::kGateWidth, 0.9f, g.value >= 0 ? kGood : kBad);
            // The texts are stacked round the gate's middle. Picture y grows downwards, so the
            // drift goes above the value and the stat below it.
            const Vector2 p = At(g.percent, g.offset.x);
            c_->Text(p.x, p.y - scale_ * 0.1f, Size(scale_ * 0.55f), Signed(g.value), kWhite,
                     TextAnchor::Centre);
            // A stat other than FireRate is labelled "range", so a new kind of stat needs its own
            // case here.
            const char* stat = g.stat == content::GateStat::FireRate ? "fire rate" : "range";
            c_->Text(p.x, p.y + scale_ * 0.75f, Size(scale_ * 0.35f), stat, kInk, TextAnchor::Centre);
            if (g.drift != GateDirection::Stay)
                c_->Text(p.x, p.y - scale_ * 0.8f, Size(scale_ * 0.3f), DriftName(static_cast<int>(g.drift)),
                         kInk, TextAnchor::Centre);
        }
    }
    void Bottles() {
        for (const content::BottlePlacement& b : layout_.trackObjects.bottles) {
            const Vector2 p = At(b.percent, b.offset.x);
            c_->FillCircle(p, scale_ * content::kBottleWidth * 0.5f, kBottle);
            c_->Text(p.x, p.y, Size(scale_ * 0.4f), "B", kInk, TextAnchor::Centre);
            if (b.drift != ObstacleDirection::Stay)
                c_->Text(p.x, p.y + scale_ * 0.7f, Size(scale_ * 0.3f), DriftName(static_cast<int>(b.drift)),
                         kInk, TextAnchor::Centre);
        }
    }
    void Machines() {
        const float lane = MachinePlatformCreator::LANE_X;
        for (const content::MachinePlacement& m : layout_.trackObjects.machines) {
            // Left of the track is a negative offset, which mirrors the body while the lane stays
            // where it is.
            const float side = m.side == content::MachineSide::Left ? -1.0f : 1.0f;
            const float body = side * content::kMachineBodyX;
            Across(m.percent, lane, 1.4f, content::kMachineLength, kMachine);
            // The bar joining lane and body is centred halfway between them. With a lane at 2 and
            // a body at -6 it is centred on -2 and 8 wide; the absolute value keeps the width
            // positive on either side.
            Across(m.percent, 0.5f * (lane + body), std::fabs(body - lane), 0.3f, kMachine);
            Across(m.percent, body, 2.0f, content::kMachineLength, kMachine);
            const Vector2 p = At(m.percent, body);
            c_->Text(p.x, p.y, Size(scale_ * 0.4f), "MACHINE", kWhite, TextAnchor::Centre);
            for (const content::WallPlacement& w : m.walls) {
                // The clamp keeps the index inside the four tier colours. The label prints the
                // tier as given, so a tier of 5 would get the last colour and still read "tier 5".
                const Color tier = kTiers[std::clamp(w.tier, 0, 3)];
                Across(w.percent, w.offset, w.width, 0.6f, tier);
                // Beside the track, so the wall's colour reads.
                const Vector2 at = At(w.percent, 2.2f);
                c_->Text(at.x, at.y, Size(scale_ * 0.4f),
                         "tier " + std::to_string(w.tier) + ", opens at " + std::to_string(w.threshold),
                         kInk);
            }
        }
    }
    void Ends() {
        const Vector2 start = At(layout_.track.start);
        c_->Text(start.x, start.y + scale_ * 0.8f, Size(scale_ * 0.5f), "START", kInk, TextAnchor::Centre);
        for (double f : layout_.track.finishes) {
            // Eight half-metre squares of alternating colour, centred from -1.75 to 1.75, make a
            // chequered line from -2 to 2 metres.
            for (int i = 0; i < 8; ++i)
                Across(f, -2.0f + 0.25f + 0.5f * static_cast<float>(i), 0.5f, 0.5f, i % 2 ? kInk : kWhite);
            const Vector2 p = At(f, 2.4f);
            c_->Text(p.x, p.y, Size(scale_ * 0.5f), "FINISH", kInk);
        }
        if (layout_.endGame) {
            Across(layout_.endGame->percent, 0.0f, content::kEndGameStartWidth, 0.4f, kInk);
            const Vector2 p = At(layout_.endGame->percent, 0.5f * content::kEndGameStartWidth + 0.3f);
            c_->Text(p.x, p.y, Size(scale_ * 0.5f), "END GAME", kInk);
            const engine::SplineSample end = spline_.Evaluate(1.0);
            // The head stands beyond the last point of the spline, where no percent reaches, so
            // its place is carried on in a straight line along the track's final direction.
            const Vector3 head = end.position + end.forward * (content::kHeadSpotZ + content::kHeadWaitZ);
            c_->FillCircle(frame_(head), scale_ * 1.2f, kMoney);
            const Vector2 h = frame_(head);
            c_->Text(h.x, h.y, Size(scale_ * 0.45f), "HEAD", kInk, TextAnchor::Centre);
        }
    }
    void Ruler() {
        // A 35 m track gets marks at 0, 10, 20 and 30. The slack keeps the last mark when the
        // length is a multiple of ten.
        for (double d = 0.0; d <= length_ + 1e-3; d += 10.0) {
            const Vector2 p = At(PercentAt(d), -content::kMachineBodyX - 1.5f);
            c_->Line({p.x - 8.0f, p.y}, {p.x + 8.0f, p.y}, 2.0f, kInk);
            // Anchored on the right, so longer numbers grow away from the tick, which begins 4
            // pixels further on.
            c_->Text(p.x - 12.0f, p.y, 13.0f, Metres(d), kInk, TextAnchor::Right);
        }
    }
    // Uses fixed pixel sizes instead of the scale, so the text stays the same size however long
    // the track is.
    void Header() {
        c_->FillRect(0, 0, static_cast<float>(width_), kHeader - 10.0f, kWhite);
        c_->Text(12, 28, 28, layout_.name, kInk);
        const auto& o = layout_.trackObjects;
        std::ostringstream line;
        line << Metres(length_) << ", " << o.gates.size() << " gates, " << o.bottles.size() << " bottles, "
             << o.machines.size() << " machines";
        c_->Text(12, 62, 16, line.str(), kInk);
        int pickups = 0;
        for (const content::MoneyRow& row : layout_.money) pickups += row.count;
        c_->Text(12, 86, 16, std::to_string(pickups) + " money, " + (layout_.endGame ? "end game" : "finish"),
                 kInk);
        struct Key {
            Color colour;
            const char* what;
        };
        const Key keys[] = {{kGood, "gate +"},          {kBad, "gate -"},      {kBottle, "bottle"},
                            {kMachine, "machine"},      {kLane, "conveyor"},   {kMoney, "money"},
                            {kTiers[0], "wall tier 0"}, {kTiers[1], "tier 1"}, {kTiers[2], "tier 2"},
                            {kTiers[3], "tier 3"},      {kSlide, "slide"},     {kPad, "jump pad"}};
        // The key sits near the right edge, but never starts left of 300 pixels, to leave room for
        // the texts. A picture 570 wide would give 280, so 300 is used.
        const float column = std::max(300.0f, static_cast<float>(width_) - 290.0f);
        // Entries fill two columns row by row: entry 5 goes to the second column of the third row,
        // at y = 14 + 2 * 16 = 46. The twelve entries end at y = 94, inside the white band.
        for (size_t i = 0; i < std::size(keys); ++i) {
            const float x = column + 140.0f * static_cast<float>(i % 2);
            const float y = 14.0f + 16.0f * static_cast<float>(i / 2);
            c_->FillRect(x, y - 5.0f, x + 12.0f, y + 5.0f, keys[i].colour);
            c_->Text(x + 18.0f, y, 12.0f, keys[i].what, kInk);
        }
    }

    const LevelLayout layout_;
    engine::Spline spline_;
    double length_ = 0.0;
    float scale_ = kPixelsPerMetre;
    int width_ = 0, height_ = 0;
    // Only a placeholder: the real mapping needs the track's bounds, so the constructor's body
    // assigns it.
    Frame frame_{0, 0, 1, 0, 0};
    MapCanvas* c_ = nullptr;
};

// Members are initialised in the order of their declaration, so painter_ must stay declared before
// canvas_, whose initialiser calls it.
LevelMap::LevelMap(const LevelLayout& layout)
    : painter_(std::make_unique<Painter>(layout)), canvas_(painter_->Draw()) {}

// Defined here because Painter is complete only in this file, and deleting it through the
// unique_ptr needs the whole type.
LevelMap::~LevelMap() = default;

Vector2 LevelMap::PixelAt(double percent, float across) const {
    return painter_->At(percent, across);
}

LevelMapSize DrawLevelMap(const std::filesystem::path& levelsDir, const std::string& level,
                          const std::filesystem::path& png) {
    // The loaded layout is a temporary that ends with this statement; the painter holds its own
    // copy.
    const LevelMap map(content::LoadLevelLayout(levelsDir / (level + ".json"), level));
    if (!map.canvas().WritePng(png)) throw std::runtime_error("cannot write the level map " + png.string());
    return {map.canvas().width(), map.canvas().height()};
}

}  // namespace tools
