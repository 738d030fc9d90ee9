/*
 * Reports on standard error how long a program took to its first frame, what drew it and how much
 * memory it used. The process's start is read from /proc and set against the present time on a
 * clock with the same origin, so the call belongs right after the first frame. If the start time
 * or the renderer's details cannot be had, that line is left out.
 */
#include "platform/sdl/startup_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace rinkside::sdl {

namespace {

// Seconds since boot when this process started; -1 if unknown.
double startedSec() {
    std::FILE *f = std::fopen("/proc/self/stat", "r");
    if (f == nullptr)
        return -1;
    char buf[1024] = {};
    std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    // Field 22, the start time in clock ticks since boot, counts from the
    // end of the command name in parentheses (field 2).
    const char *at = n > 0 ? std::strrchr(buf, ')') : nullptr;
    // From the end of field 2, twenty spaces lead to the one before field 22. The name itself may
    // hold spaces or parentheses, hence the search from the last one.
    for (int field = 2; field < 22 && at != nullptr; ++field)
        at = std::strchr(at + 1, ' ');
    unsigned long long ticks = 0;
    if (at == nullptr || std::sscanf(at, " %llu", &ticks) != 1)
        return -1;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double clockSec(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace

bool startupStatsWanted() { return std::getenv("RINKSIDE_STARTUP_STATS") != nullptr; }

void printStartupStats(const char *program, SDL_Renderer *renderer) {
    double started = startedSec();
    // This clock includes time spent suspended, as the start time since boot does; CLOCK_MONOTONIC
    // leaves it out.
    double now = clockSec(CLOCK_BOOTTIME);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (started >= 0)
        std::fprintf(stderr, "%s: first frame %.0f ms after process start\n", program, (now - started) * 1000.0);
    std::fprintf(stderr, "%s: first frame at monotonic %.3f ms\n", program, clockSec(CLOCK_MONOTONIC) * 1000.0);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        std::fprintf(stderr, "%s: drawn by SDL's %s renderer\n", program, info.name);
    std::fprintf(stderr, "%s: peak resident memory %ld KiB\n", program, usage.ru_maxrss);
    std::fflush(stderr);
}

} // namespace rinkside::sdl
