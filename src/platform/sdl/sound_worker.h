// Makes the game's sounds on a thread of its own, one after another in the
// order given, so that start-up never waits for them. The game thread takes
// each buffer once it is done; nothing else is shared.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace rinkside::sdl {

class SoundWorker {
  public:
    using Maker = std::function<std::vector<std::int16_t>(const std::string &name)>;
    struct Done {
        std::string name;
        std::vector<std::int16_t> pcm; // empty if it could not be made
    };

    // `onDone` runs on the worker after each sound; keep it to a wake-up.
    SoundWorker(std::vector<std::string> names, Maker make, std::function<void()> onDone);
    // Finishes the sound in hand, makes no more and joins the thread.
    ~SoundWorker();
    SoundWorker(const SoundWorker &) = delete;
    SoundWorker &operator=(const SoundWorker &) = delete;

    // The sounds done since the last call, in the order they were made.
    std::vector<Done> takeDone();
    // Blocks until `name` is done (at once for a name not on the list).
    void waitFor(const std::string &name);

  private:
    void run();

    const std::vector<std::string> names_;
    const Maker make_;
    const std::function<void()> onDone_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Done> done_;     // guarded by mutex_
    std::set<std::string> made_; // guarded by mutex_
    bool stop_ = false;          // guarded by mutex_
    bool ended_ = false;         // guarded by mutex_
    std::thread thread_;
};

} // namespace rinkside::sdl
