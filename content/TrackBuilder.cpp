/*
 * Turns a TrackLayout into scene objects. BuildTrack makes the spline first, because the triggers,
 * pieces, jump pads and runner are all placed along it. Each piece gets a row of box colliders to
 * stand on and one separate striped mesh to look at, both sampled from the same stretch of spline.
 * The lawn, jump pads and cameras follow, and the runner is spawned last, once everything it may
 * look for exists.
 */
#include "content/TrackBuilder.h"

#include "content/Looks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/LevelCameras.h"
#include "content/RunnerLayers.h"
#include "content/RunnerTemplate.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/meshes/MeshKit.h"
#include "engine/spline/Spline.h"
#include "runner/Jumper.h"
#include "runner/SplineItem.h"
#include "runner/SplineTriggerController.h"

namespace content {

using namespace Orv::SplineMovementSystem;
using engine::GameObject;
using engine::Vector3;

namespace {

// The look of a piece: one mesh following the track, its top striped every kPieceStep metres and its sides
// shaded, so no two faces ever share a place (boxes overlapping at their ends would fight for the stripes).
std::shared_ptr<engine::Mesh> PieceLook(const TrackPiece& piece, const engine::Spline& spline, int stripes,
                                        const engine::Transform& space, float lift, const LevelLook& look) {
    using engine::Color;
    const bool ground = piece.kind == TrackPiece::Kind::Ground;
    const Color colours[2] = {ground ? look.track : palette::kPlatform,
                              ground ? look.trackEdge : palette::kPlatformStripe};
    constexpr int kSamplesPerStripe = 4;
    auto mesh = std::make_shared<engine::Mesh>();
    // One cross-section of the piece: its four corners and its axes, in the local space of the
    // object that will hold the mesh.
    struct Edge {
        Vector3 leftTop, rightTop, leftBottom, rightBottom, up, right;
    };
    // Samples the spline at a percent and moves the result into `space`, since mesh vertices are
    // relative to their object. The top lies at the piece's height plus the lift, and the bottom
    // one thickness below it along the track's own up direction, so a banked track gets a banked
    // slab.
    auto edgeAt = [&](double percent) {
        const engine::SplineSample s = spline.Evaluate(percent);
        const Vector3 up = space.InverseTransformDirection(s.up).normalized();
        const Vector3 right = space.InverseTransformDirection(s.right()).normalized();
        const Vector3 top = space.InverseTransformPoint(s.position) + up * (piece.height + lift);
        const Vector3 half = right * (piece.width * 0.5f), depth = up * kPieceThickness;
        return Edge{top - half, top + half, top - half - depth, top + half - depth, up, right};
    };
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Color colour) {
        engine::meshkit::AddFacingQuad(*mesh, a, b, c, d, normal);
        // Only the vertices just added have no colour yet, so growing the array to the vertex
        // count paints this quad and leaves the earlier ones as they are.
        mesh->colors.resize(mesh->vertices.size(), colour);
    };
    Edge first = edgeAt(piece.from), last = first;
    for (int i = 0; i < stripes; ++i) {
        const Color top = colours[i % 2];
        const Color side = Color::Lerp(top, Color::black(), 0.22f);
        for (int k = 0; k < kSamplesPerStripe; ++k) {
            // Each stripe is cut into four steps so that it follows a bend. For a piece from 0 to
            // 1 with 5 stripes, i = 2 and k = 1 give (2 + 2/4) / 5 = 0.5. The last step of the
            // last stripe lands on `to`, apart from rounding.
            const double t =
                piece.from + (piece.to - piece.from) *
                                 (static_cast<double>(i) + static_cast<double>(k + 1) / kSamplesPerStripe) /
                                 stripes;
            const Edge next = edgeAt(t);
            // One normal for each step, halfway between those of its two edges, serves the top
            // and, turned sideways, the two sides.
            const Vector3 up = (last.up + next.up).normalized(),
                          right = (last.right + next.right).normalized();
            quad(last.leftTop, last.rightTop, next.rightTop, next.leftTop, up, top);
            quad(last.rightTop, next.rightTop, next.rightBottom, last.rightBottom, right, side);
            quad(last.leftTop, next.leftTop, next.leftBottom, last.leftBottom, right * -1.0f, side);
            last = next;
        }
    }
    // End caps, where the piece starts and stops.
    const Vector3 backward = Vector3::Cross(first.right, first.up).normalized() * -1.0f;
    quad(first.leftTop, first.rightTop, first.rightBottom, first.leftBottom, backward,
         Color::Lerp(colours[0], Color::black(), 0.3f));
    // The cap is a darker shade of the last stripe: with 5 stripes that is colour 4 % 2 = 0, with
    // 6 it is colour 1.
    quad(last.leftTop, last.rightTop, last.rightBottom, last.leftBottom, backward * -1.0f,
         Color::Lerp(colours[(stripes - 1) % 2], Color::black(), 0.3f));
    mesh->RecalculateBounds();
    return mesh;
}

// `lift` raises the look above pieces laid earlier over the same stretch at the same height, so their tops
// never share a plane.
void BuildPiece(const TrackPiece& piece, engine::Spline& spline, engine::Transform* parent, float lift,
                const LevelLook& look) {
    const bool ground = piece.kind == TrackPiece::Kind::Ground;
    GameObject* holder = GameObject::Create(ground ? "Ground" : "Platform", parent);
    const float length = spline.CalculateLength(piece.from, piece.to);
    // Rounding up keeps every box at most kPieceStep long, and the minimum of one covers a piece
    // of no length. A 7 m piece gets ceil(3.5) = 4 boxes of about 1.75 m. The same count is handed
    // to PieceLook, so stripes and boxes start and stop together.
    const int boxes = std::max(1, static_cast<int>(std::ceil(length / kPieceStep)));
    std::vector<Vector3> ends;
    for (int i = 0; i <= boxes; ++i)
        ends.push_back(spline.EvaluatePosition(piece.from + (piece.to - piece.from) * i / boxes));
    // Direction of box i from its start to its end. It reads ends[i + 1], so i must stay below
    // `boxes`; the tests in the loop keep both neighbours within that range.
    auto chord = [&](int i) {
        return (ends[static_cast<size_t>(i) + 1] - ends[static_cast<size_t>(i)]).normalized();
    };
    for (int i = 0; i < boxes; ++i) {
        double a = piece.from + (piece.to - piece.from) * i / boxes;
        double b = piece.from + (piece.to - piece.from) * (i + 1) / boxes;
        Vector3 pa = ends[static_cast<size_t>(i)], pb = ends[static_cast<size_t>(i) + 1];
        Vector3 along = pb - pa;
        // In a bend neighbouring boxes fan apart at the outer edge: each reaches past its ends by the gap
        // that its turn to either neighbour opens at half the width.
        float turn = 0.0f;
        if (i > 0) turn = std::max(turn, Vector3::Angle(chord(i - 1), chord(i)));
        if (i + 1 < boxes) turn = std::max(turn, Vector3::Angle(chord(i), chord(i + 1)));
        // With a width of 6 and a turn of 10 degrees this is 3 * tan(10°), about 0.53 m. The cap
        // at 45 degrees limits it to half the width, since the tangent grows without bound towards
        // 90.
        const float reach = piece.width * 0.5f * std::tan(std::min(turn, 45.0f) * engine::kDeg2Rad);
        GameObject* box = GameObject::Create(holder->name() + std::to_string(i), holder->transform());
        box->SetLayer(ground ? kGroundLayer : kPlatformLayer);
        // The box lies along the straight line between its ends; the spline's midpoint is used
        // only for the up direction, which tilts the box with the track.
        engine::SplineSample mid = spline.Evaluate((a + b) * 0.5);
        // The centre goes half a thickness below the surface, so the top face is at piece.height:
        // at height 0 the box is centred at -0.5 and reaches up to 0. The look's lift is left out
        // here, so it never changes where the runner stands.
        box->transform()->SetPositionAndRotation(
            (pa + pb) * 0.5f + mid.up * (piece.height - kPieceThickness * 0.5f),
            engine::Quaternion::LookRotation(along, mid.up));
        auto* collider = box->AddComponent<engine::BoxCollider>();
        // A little overlap so a bend leaves no gap between neighbours.
        collider->SetSize({piece.width, kPieceThickness, along.magnitude() + 0.2f + 2.0f * reach});
    }
    content::AddLook(*holder, PieceLook(piece, spline, boxes, *holder->transform(), lift, look),
                     engine::Color::white())
        ->GetComponent<engine::MeshRenderer>()
        ->SetStill(true);
}

void BuildJumpPad(const JumpPad& pad, engine::Spline& spline, engine::Transform* parent) {
    // Stays inactive until the end, so its components wake only once the spline, offset and force
    // are set.
    GameObject* go = GameObject::CreateInactive("JumpPad", parent);
    auto* item = go->AddComponent<SplineItem>();
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    collider->SetSize(pad.size);
    // Raises the trigger by half its height to stand on the pad's origin: the default height of
    // 0.5 spans 0 to 0.5.
    collider->SetCenter({0.0f, pad.size.y * 0.5f, 0.0f});
    JumperAccess::SetJumpForce(*go->AddComponent<Jumper>(), pad.force);
    // The visible slab is 0.12 high and rests on the origin, whatever the height of the trigger.
    content::AddLook(*go, engine::Mesh::Primitive(engine::PrimitiveType::Cube), content::palette::kJumpPad,
                     {pad.size.x, 0.12f, pad.size.z}, {0.0f, 0.06f, 0.0f});
    // Initialize takes a distance and SetPercent a fraction: percent 0.25 on a 200 m spline is
    // passed as 50 here and as 0.25 below.
    item->Initialize(pad.offset, static_cast<float>(pad.percent * spline.length()), &spline);
    item->SetPercent(pad.percent);
    go->SetActive(true);
}

}  // namespace

BuiltTrack BuildTrack(const TrackLayout& layout, engine::Transform* parent, const LevelLook& look) {
    NameRunnerLayers();
    BuiltTrack built;
    GameObject* trackObject = GameObject::Create("Track", parent);
    built.spline = trackObject->AddComponent<engine::Spline>();
    built.spline->SetPoints(layout.points);
    // One controller on the spline's own object receives the slide and finish triggers, so the
    // triggers and their listener sit on the same object.
    auto* handlers = trackObject->AddComponent<SplineTriggerController>();
    for (const SlideArea& area : layout.slideAreas) {
        built.spline->AddTrigger(kSlideEnterTrigger, area.from)
            .onCross.AddListener(handlers, &SplineTriggerController::OnEnterSlideArea);
        built.spline->AddTrigger(kSlideExitTrigger, area.to)
            .onCross.AddListener(handlers, &SplineTriggerController::OnExitSlideArea);
    }
    for (double finish : layout.finishes)
        built.spline->AddTrigger(kFinishTrigger, finish)
            .onCross.AddListener(handlers, &SplineTriggerController::OnFinishTriggered);

    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const TrackPiece& piece = layout.pieces[i];
        // Counts the earlier pieces that overlap this one and lie within 5 mm of its height. The
        // comparisons are strict, so pieces that merely touch, such as 0 to 0.5 and 0.5 to 1, do
        // not count. With two such pieces below, the look rises by 0.02 m. The order of pieces in
        // the layout therefore decides which one shows on top.
        int under = 0;
        for (size_t j = 0; j < i; ++j) {
            const TrackPiece& earlier = layout.pieces[j];
            if (earlier.from < piece.to && piece.from < earlier.to &&
                std::fabs(earlier.height - piece.height) < 0.005f)
                ++under;
        }
        BuildPiece(piece, *built.spline, parent, kPieceLookLift * static_cast<float>(under), look);
    }
    // A lawn under the whole level, below the lowest point of the track.
    float lowest = 0.0f;
    // The search starts from 0, so a track that stays above 0 still gets its lawn at -0.6, while
    // one that dips to -3 gets it at -3.6.
    for (const Vector3& p : layout.points) lowest = std::min(lowest, p.y);
    // It reaches well past the fog around the whole track, so its edge never shows against the sky.
    engine::Bounds extent(layout.points.front(), Vector3::zero());
    // The box grows from the first point and not from the origin, so a track far from the origin
    // keeps a tight one. This needs at least one point in the layout.
    for (const Vector3& p : layout.points) extent.Encapsulate(p);
    const float reach = std::max(extent.size().x, extent.size().z) + 2.0f * kLawnMargin;
    GameObject* lawn = GameObject::Create("Lawn", parent);
    lawn->transform()->SetPosition({extent.center.x, lowest - kLawnDrop, extent.center.z});
    // The lawn is a square sized by the longer side of the track: 40 by 300 m gives 300 + 500 =
    // 800 m, which is a scale of 80 once divided by 10.
    content::AddLook(*lawn, engine::Mesh::Primitive(engine::PrimitiveType::Plane), look.ground,
                     {reach / 10.0f, 1.0f, reach / 10.0f})
        ->GetComponent<engine::MeshRenderer>()
        ->SetStill(true);
    for (const JumpPad& pad : layout.jumpPads) BuildJumpPad(pad, *built.spline, parent);
    // Before the runner, so its camera target finds them when it wakes.
    BuildLevelCameras(parent);
    built.runner = SpawnRunner(*built.spline, layout.start, layout.movement, layout.clamp, parent);
    return built;
}

}  // namespace content
