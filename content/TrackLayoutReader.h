#pragma once
// Reads the runner part of a level file (see TrackLayout.h). Every failure is a DataError naming the file,
// the place in it and the reason.
#include "content/JsonReader.h"
#include "content/TrackLayout.h"

namespace content {

TrackLayout ReadTrackLayout(const JsonValue& root);

}  // namespace content
