#pragma once
// The "Effects" scene, loaded once at boot beside the UI: a burst of confetti at every stage success and
// a grey puff at every failure, each played in front of the main camera.
namespace content {

void BuildEffectsScene();

}  // namespace content
