// A log that keeps the count of everything added and only the last `Keep`
// entries: enough for every check made on it, in memory that does not grow
// with the length of a game.
#pragma once

#include <cstddef>
#include <deque>

namespace rinkside::platform {

template <typename T, std::size_t Keep> class RecentLog {
  public:
    static constexpr std::size_t kKeep = Keep;

    void add(T entry) {
        if (recent_.size() == Keep)
            recent_.pop_front();
        recent_.push_back(std::move(entry));
        ++total_;
    }
    // Entries added since the start, the forgotten ones included.
    std::size_t total() const { return total_; }
    // The number (from 0) of the oldest entry still kept.
    std::size_t firstKept() const { return total_ - recent_.size(); }
    // Entry number `n` (from 0); throws std::out_of_range for one forgotten
    // or not yet added.
    const T &at(std::size_t n) const { return recent_.at(n - firstKept()); }
    const std::deque<T> &recent() const { return recent_; }

  private:
    std::deque<T> recent_;
    std::size_t total_ = 0;
};

} // namespace rinkside::platform
