/*
 * Runs a maker over a list of names on one background thread and hands the buffers over under a
 * mutex. The constructor starts run(), which posts each result, wakes waiters and then calls
 * onDone; takeDone() empties the list from the other side. The maker runs outside the lock, so
 * takeDone() need not wait for a sound in progress.
 */
#include "platform/sdl/sound_worker.h"

#include <SDL.h>

#include <algorithm>
#include <exception>

namespace rinkside::sdl {

SoundWorker::SoundWorker(std::vector<std::string> names, Maker make, std::function<void()> onDone)
    : names_(std::move(names)), make_(std::move(make)), onDone_(std::move(onDone)), thread_([this] { run(); }) {}

SoundWorker::~SoundWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    // run() looks at stop_ only between sounds, so this waits for the one being made.
    thread_.join();
}

void SoundWorker::run() {
    // Behind the game thread when they compete for a core.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    for (const std::string &name : names_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_)
                break;
        }
        Done done{name, {}};
        try {
            done.pcm = make_(name);
        } catch (const std::exception &) {
            done.pcm.clear(); // that sound stays silent; the others still come
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_.push_back(std::move(done));
            made_.insert(name);
        }
        changed_.notify_all();
        if (onDone_)
            onDone_();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Frees a waitFor() whose name was skipped because of stop_.
        ended_ = true;
    }
    changed_.notify_all();
}

std::vector<SoundWorker::Done> SoundWorker::takeDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Done> out = std::move(done_);
    done_.clear();
    return out;
}

void SoundWorker::waitFor(const std::string &name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    // made_ keeps its names after takeDone(), so this returns for buffers already collected too.
    changed_.wait(lock, [&] { return ended_ || made_.count(name) > 0; });
}

} // namespace rinkside::sdl
