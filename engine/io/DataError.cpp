/*
 * Joins file, place and reason into the what() text and keeps each part for separate reading.
 */
#include "engine/io/DataError.h"

namespace engine::io {

// The base is initialised first, so the message is built before the strings are moved from.
DataError::DataError(std::string file, std::string path, std::string reason)
    : std::runtime_error(file + ": at " + path + ": " + reason),
      file_(std::move(file)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

}  // namespace engine::io
