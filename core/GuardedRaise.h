#pragma once
// Raises an event from inside a routine or another engine callback: a listener that throws is logged
// naming the raiser, and the raiser carries on.
#include "engine/event/Event.h"
#include "engine/object/World.h"

template <class... EventArgs, class... Args>
void RaiseGuarded(const engine::Component* raiser, const char* what, const engine::Event<EventArgs...>& event,
                  Args&&... args) {
    engine::World::Guard(raiser, what, [&] { event.Raise(args...); });
}
