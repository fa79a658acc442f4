#pragma once
// Reads and checks the "trackObjects" of a level file (see TrackObjects.h) against its track. Every failure
// is a DataError naming the file, the place in it and the reason.
#include "content/JsonReader.h"
#include "content/TrackLayout.h"
#include "content/TrackObjects.h"

namespace content {

TrackObjects ReadTrackObjects(const JsonValue& root, const TrackLayout& track);

}  // namespace content
