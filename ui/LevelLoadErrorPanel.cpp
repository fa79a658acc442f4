/*
 * Turns a failed scene load into a note that removes itself. The failure event fills both labels,
 * makes the panel visible and sets a deadline in hideAt_, which Update checks each frame. A
 * negative hideAt_ means no note is waiting to be hidden.
 */
#include "ui/LevelLoadErrorPanel.h"

#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/time/Time.h"

namespace Orv::UI {

std::string LevelLoadErrorPanel::ShortDetail(const std::string& error) {
    std::string detail = error;
    // "<folders>/<file>: at <place>: <reason>": the folders mean nothing on a phone's screen.
    const size_t fileEnd = detail.find(": at ");
    if (fileEnd != std::string::npos) {
        // Searches backwards from the end of the file name, so slashes in the place or reason
        // survive: "a/b.txt: at x/y: bad" becomes "b.txt: at x/y: bad".
        const size_t slash = detail.rfind('/', fileEnd);
        if (slash != std::string::npos) detail.erase(0, slash + 1);
    }
    // The dots count towards the limit: 120 characters become 87 plus "...", 90 in all.
    if (detail.size() > kMaxDetailLength) detail = detail.substr(0, kMaxDetailLength - 3) + "...";
    return detail;
}

void LevelLoadErrorPanel::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoadFailed,
                 [this](const std::string& scene, const std::string& error) { Show(scene, error); });
}

void LevelLoadErrorPanel::Show(const std::string& scene, const std::string& error) {
    if (engine::TextLabel* title = TitleText.get()) title->SetText(scene + " could not be loaded");
    if (engine::TextLabel* detail = DetailText.get()) detail->SetText(ShortDetail(error));
    // Set directly because ShowPanel would also turn on input, and this note must let touches
    // through.
    SetPanel(1.0f, false, false);
    hideAt_ = engine::Time::time() + kShowSeconds;
}

void LevelLoadErrorPanel::Update() {
    if (hideAt_ < 0.0f || engine::Time::time() < hideAt_) return;
    hideAt_ = -1.0f;
    HidePanel();
}

}  // namespace Orv::UI
