#pragma once
// Reads a level file's "endGame" section and money rows (see EndGameLayout.h) into its layout and checks
// them against the track and every other object already read. Every failure is a DataError naming the
// file, the place and the reason.
#include "content/JsonReader.h"
#include "content/LevelFile.h"

namespace content {

void ReadEndGameLayout(const JsonValue& root, LevelLayout& layout);

}  // namespace content
