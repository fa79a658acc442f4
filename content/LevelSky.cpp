/*
 * Swaps the main camera's background for the level's sky on activation and restores the saved
 * colour on deactivation, but only if the swap took place.
 */
#include "content/LevelSky.h"

#include "engine/render/Camera.h"

namespace content {

void LevelSky::OnActivate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    previous_ = camera->backgroundColor();
    camera->SetBackgroundColor(sky);
    applied_ = true;
}

void LevelSky::OnDeactivate() {
    if (!applied_) return;
    applied_ = false;
    if (engine::Camera* camera = engine::Camera::main()) camera->SetBackgroundColor(previous_);
}

}  // namespace content
