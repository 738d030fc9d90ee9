/*
 * Forks a child that asks the GL driver for its renderer's name and sends it down a pipe, then
 * picks the window's SDL renderer from that name. The reply is collected later and once, so child
 * and parent run side by side until createWindowRenderer needs it. A mark before the name tells a
 * child that found no OpenGL from one that died without a word. The probe owns the child and the
 * pipe's read end until answer() or the destructor ends both.
 */
#include "platform/sdl/renderer_choice.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace rinkside::sdl {

namespace {

// A GL driver that has not answered by then is taken to have none to give.
constexpr int kAnswerWaitMs = 5000;
constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER
constexpr char kAnswerMark[] = "gl:";

// Runs in the child: the name of the GL renderer a window here would get,
// "" without OpenGL.
std::string askGl() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return "";
    SDL_Window *window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr)
        return "";
    using GetString = const unsigned char *(*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char *name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char *>(name)) : "";
}

void writeAll(int fd, const std::string &text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may accept only part of the text, so each pass resumes after the bytes already
        // taken.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

GlProbe GlProbe::start() {
    GlProbe probe;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return probe;
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return probe;
    }
    if (pid == 0) {
        // What the GL driver has to say on the way goes nowhere.
        close(fds[0]);
        int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        writeAll(fds[1], kAnswerMark + askGl());
        _exit(0); // nothing of the parent's to clean up, no exit handlers
    }
    // The child must hold the only write end left: with a copy open here, read would never report
    // the end of the answer and answer() would run to its deadline.
    close(fds[1]);
    probe.child_ = pid;
    probe.pipe_ = fds[0];
    return probe;
}

GlProbe::GlProbe(GlProbe &&other) noexcept
    : child_(other.child_), pipe_(other.pipe_), answer_(std::move(other.answer_)), asked_(other.asked_) {
    // The emptied source must not close the pipe or kill the child that its successor now owns.
    other.child_ = -1;
    other.pipe_ = -1;
}

GlProbe::~GlProbe() {
    if (pipe_ >= 0)
        close(pipe_);
    // Only a positive id is signalled, since kill takes -1 as every process it may reach; the wait
    // then reaps the child so that no zombie stays.
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

std::optional<std::string> GlProbe::answer() {
    if (asked_ || pipe_ < 0)
        return answer_;
    asked_ = true;
    std::string reply;
    bool finished = false;
    // One deadline for the whole reply, counted from this call and not from the fork; interrupted
    // polls and replies in pieces use up the same time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
    while (!finished) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd ready{pipe_, POLLIN, 0};
        int r = poll(&ready, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        char buf[256];
        ssize_t n = read(pipe_, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            reply.append(buf, static_cast<std::size_t>(n));
        else
            finished = true; // end of the answer, or of the child
    }
    close(pipe_);
    pipe_ = -1;
    // Without the kill, the wait below would block for as long as a child stuck in the driver
    // does.
    if (!finished)
        kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
    // "gl:llvmpipe" yields "llvmpipe" and a bare "gl:" yields ""; a child that crashed before
    // writing sent no mark, so the answer stays nullopt.
    if (finished && reply.rfind(kAnswerMark, 0) == 0)
        answer_ = reply.substr(sizeof kAnswerMark - 1);
    return answer_;
}

bool isSoftwareRasterizer(const std::string &glRenderer) {
    std::string name = glRenderer;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char *software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

bool rendererChosenByPlayer() {
    const char *driver = std::getenv("SDL_RENDER_DRIVER");
    return driver != nullptr && *driver != '\0';
}

SDL_Renderer *createWindowRenderer(SDL_Window *window, GlProbe &probe) {
    // The software renderer draws straight into the window's surface, not
    // through a GL texture of it (a player's own setting still wins).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (rendererChosenByPlayer())
        return SDL_CreateRenderer(window, -1, 0);
    std::optional<std::string> gl = probe.answer();
    // No answer counts like no OpenGL here, and a failure to make the accelerated renderer also
    // falls through to SDL's software one.
    if (gl && !gl->empty() && !isSoftwareRasterizer(*gl))
        if (SDL_Renderer *accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return accelerated;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace rinkside::sdl
