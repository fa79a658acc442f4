#pragma once
// The process's resident memory, for the --levels lines: a leak shows as a figure that keeps growing.

// Resident set size in KiB, from /proc/self/statm; 0 where that cannot be read.
long long ResidentKiB();
