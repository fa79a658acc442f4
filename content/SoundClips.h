#pragma once
// The game's sounds, synthesized the first time they are asked for (once a process): short effects for
// the flow, the gun and the track, and an 8-second music loop. Every clip is ours; nothing is loaded.
#include <map>
#include <string>

#include "content/GameSounds.h"

namespace content {

const std::map<std::string, GameSound, std::less<>>& GameSoundClips();

}  // namespace content
