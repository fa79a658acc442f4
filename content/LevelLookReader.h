#pragma once
// Reads a level file's "look" (see LevelLook.h) into its layout. Every failure is a DataError naming the
// file, the place and the reason.
#include "content/JsonReader.h"
#include "content/LevelFile.h"

namespace content {

void ReadLevelLook(const JsonValue& root, LevelLayout& layout);

}  // namespace content
