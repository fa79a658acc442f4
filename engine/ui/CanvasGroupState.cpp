/*
 * Folds the canvas groups on a transform and its ancestors into one state, walking upwards from
 * neutral values.
 */
#include "engine/ui/CanvasGroupState.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

CanvasGroupState EffectiveCanvasGroupState(const Transform* t) {
    CanvasGroupState s;
    for (; t; t = t->parent()) {
        bool stop = false;
        t->gameObject()->ForEachComponent<CanvasGroup>([&](const CanvasGroup* g) {
            if (!g->enabled()) return;
            s.alpha *= g->alpha();
            s.interactable = s.interactable && g->interactable();
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
            // Only noted here, so the object's remaining groups still count before the walk ends.
            stop = stop || g->ignoreParentGroups();
        });
        if (stop) break;
    }
    return s;
}

}  // namespace engine
