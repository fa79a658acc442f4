#pragma once
// The order the renderer draws in, and its instanced calls: consecutive draws with the same key (mesh,
// submesh, shader, pass variant) become one run, drawn in one instanced call with per-instance data (model
// matrix, colour, shader floats). Opaque draws are grouped by key, so each key is one call; transparent ones
// go back to front (by sorting order first), so only neighbours in that order share a call. Sorts are
// stable and keys hold no addresses, so the same scene always draws in the same order.
#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

struct DrawKey {
    int mesh = 0;  // the renderer's id for an uploaded mesh, given in order of first use
    int subMesh = 0;
    int shader = 0;
    int variant = 0;  // a pass of the shader, e.g. a fill's full or empty part
    friend auto operator<=>(const DrawKey&, const DrawKey&) = default;
};

struct QueuedDraw {
    DrawKey key;
    uint32_t instance = 0;  // the caller's index of this draw's per-instance data
    float distance = 0.0f;  // from the camera
    int sortingOrder = 0;   // higher draws later among transparent draws
};

struct DrawRun {
    DrawKey key;
    uint32_t first = 0;  // index into draws()
    uint32_t count = 0;
};

class DrawQueue {
  public:
    void Clear();
    void Add(const QueuedDraw& draw) { draws_.push_back(draw); }
    bool empty() const { return draws_.empty(); }

    // Groups equal keys together, nearest first within a key.
    void SortForOpaque();
    // Sorting order, then farthest first; ties keep the order they were added in.
    void SortBackToFront();
    // Splits the (sorted) draws into runs of equal consecutive keys.
    const std::vector<DrawRun>& BuildRuns();

    const std::vector<QueuedDraw>& draws() const { return draws_; }
    const std::vector<DrawRun>& runs() const { return runs_; }

  private:
    std::vector<QueuedDraw> draws_;
    std::vector<DrawRun> runs_;
};

}  // namespace engine
