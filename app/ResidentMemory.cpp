/*
 * Multiplies the second field of /proc/self/statm, a page count, by the page size: 1000 pages of
 * 4096 bytes give 4000 KiB.
 */
#include "app/ResidentMemory.h"

#include <unistd.h>

#include <cstdio>

long long ResidentKiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long long sizePages = 0, residentPages = 0;
    const int read = std::fscanf(statm, "%lld %lld", &sizePages, &residentPages);
    std::fclose(statm);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    if (read != 2 || pageBytes <= 0) return 0;
    return residentPages * (pageBytes / 1024);
}
