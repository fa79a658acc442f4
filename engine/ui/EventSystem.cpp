/*
 * Routes over-UI questions to one replaceable process-wide callback, first resolving a pointer id
 * to a screen position.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/object/World.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a query can be installed at any point during
// startup.
EventSystem::OverUiQuery& Query() {
    static EventSystem::OverUiQuery query;
    return query;
}
}  // namespace

void EventSystem::SetOverUiQuery(OverUiQuery query) {
    Query() = std::move(query);
}

bool EventSystem::IsScreenPointOverUI(Vector2 p) {
    // Calling an empty std::function throws, hence the test first.
    return Query() && Query()(p);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    World* w = World::TryCurrent();
    if (!w) return false;
    const InputState& in = w->input();
    if (pointerId < 0) return IsScreenPointOverUI(in.mousePosition());
    for (const Touch& t : in.touches())
        if (t.fingerId == pointerId) return IsScreenPointOverUI(t.position);
    return false;
}

}  // namespace engine
