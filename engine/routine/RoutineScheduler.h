#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Resumes the routines of one World. Order of resumption is start order: deterministic.
class RoutineScheduler {
public:
    enum class Phase { Frame, EndOfFrame, FixedStep };

    void Start(Component* host, const std::shared_ptr<detail::RoutineState>& state);
    void Stop(detail::RoutineState& state);
    void StopAllFor(const Component* host, bool invokesOnly = false);
    void Tick(Phase phase);
    // Drops every routine (the World is shutting down).
    void Clear();
    size_t scheduledCount() const;

private:
    bool Ready(const detail::RoutineState& s, Phase phase) const;
    void Resume(detail::RoutineState& s);
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineState>> list_;
    bool needsCompact_ = false;
    int ticking_ = 0;
};

}  // namespace engine
