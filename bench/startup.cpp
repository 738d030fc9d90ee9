// rinkside-startup [RUNS]: the game's start-up against a minimal SDL2
// program's, side by side: the two are started in turn RUNS times (10 if
// not told), each with dummy audio (unless SDL_AUDIODRIVER says otherwise)
// and an empty cache folder of its own ($XDG_CACHE_HOME), as on the first
// run after an install. For each it prints the time from starting the
// process to its first presented frame (median, least, most, and the very
// first run), its peak resident memory at that frame and the renderer it
// drew with; then the ratio of the medians. Needs a display: run it under
// xvfb-run as the README shows. rinkside and rinkside-minimal-window are
// looked for beside this program.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    double ms = -1; // process start to first presented frame; -1: none came
    long rssKiB = 0;
    std::string renderer;
};

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The value after `marker` on a line of the program's, if the line has it.
bool after(const std::string &line, const char *marker, std::string &value) {
    std::size_t at = line.find(marker);
    if (at == std::string::npos)
        return false;
    value = line.substr(at + std::strlen(marker));
    return true;
}

Run startOnce(const std::string &program, const std::string &cacheDir) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    double started = monotonicMs();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        setenv("RINKSIDE_STARTUP_STATS", "1", 1);
        setenv("XDG_CACHE_HOME", cacheDir.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::FILE *in = fdopen(fds[0], "r");
    char buf[512];
    bool haveRss = false;
    while (!haveRss && in && std::fgets(buf, sizeof buf, in)) {
        std::string line = buf, value;
        if (after(line, "first frame at monotonic ", value))
            run.ms = std::atof(value.c_str()) - started;
        else if (after(line, "drawn by SDL's ", value))
            run.renderer = value.substr(0, value.find(' '));
        else if (after(line, "peak resident memory ", value)) {
            run.rssKiB = std::atol(value.c_str());
            haveRss = true;
        }
    }
    kill(pid, SIGTERM); // the game plays on; the minimal program has ended
    if (in)
        std::fclose(in);
    waitpid(pid, nullptr, 0);
    return run;
}

struct Figures {
    std::string name;
    std::vector<Run> runs;
    double median() const {
        std::vector<double> ms;
        for (const Run &r : runs)
            ms.push_back(r.ms);
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
};

void print(const Figures &f) {
    std::vector<double> ms;
    long rss = 0;
    for (const Run &r : f.runs) {
        ms.push_back(r.ms);
        rss = std::max(rss, r.rssKiB);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-24s %8.0f %8.0f %8.0f %8.0f %10.1f  %s\n", f.name.c_str(), f.median(), ms.front(), ms.back(),
                f.runs.front().ms, static_cast<double>(rss) / 1024.0, f.runs.front().renderer.c_str());
}

} // namespace

int main(int argc, char **argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::filesystem::path here = std::filesystem::absolute(argv[0]).parent_path();
    Figures game{"rinkside", {}}, minimal{"rinkside-minimal-window", {}};
    std::filesystem::path caches =
        std::filesystem::temp_directory_path() / ("rinkside-startup-" + std::to_string(getpid()));
    for (int i = 0; i < runs; ++i) {
        for (Figures *f : {&game, &minimal}) {
            std::filesystem::path cache = caches / (f->name + std::to_string(i));
            std::filesystem::create_directories(cache);
            Run r = startOnce((here / f->name).string(), cache.string());
            if (r.ms < 0) {
                std::fprintf(stderr, "rinkside-startup: %s presented no frame\n", f->name.c_str());
                std::filesystem::remove_all(caches);
                return 1;
            }
            f->runs.push_back(r);
        }
    }
    std::filesystem::remove_all(caches);
    std::printf("start to first frame, ms   median    least     most    first   peak MiB  renderer\n");
    print(game);
    print(minimal);
    std::printf("rinkside / minimal (medians): %.2f\n", game.median() / minimal.median());
    return 0;
}
