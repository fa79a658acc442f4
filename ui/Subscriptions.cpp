/*
 * Reports whether a Managers instance currently exists.
 */
#include "ui/Subscriptions.h"

#include "core/Managers.h"

namespace Orv::UI {

bool ManagersLoaded() {
    return Managers::Instance() != nullptr;
}

}  // namespace Orv::UI
