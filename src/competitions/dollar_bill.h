// The Result screen's dollar bill: after a won bet it flies to the manager,
// after a lost one into the fire, and stops at the first stop clip it
// touches. The manager beside it reacts to the result.
#pragma once

#include "platform/display.h"
#include "platform/scheduler.h"

namespace rinkside {

class GameShell;

class DollarBill {
  public:
    // Puts the bill at its start and lights the fire (bet matches).
    void place(GameShell &shell);
    // Takes the bill and the fire off the display.
    void remove(GameShell &shell);
    // Binds the two per-frame steps (once, however often the screen opens).
    void bind(GameShell &shell);
    void unbind(GameShell &shell);
    bool bound(const GameShell &shell) const;

    // dollarBillWhichDirection and hitTest.
    void whichDirection(GameShell &shell);
    void hitTest(GameShell &shell);

    platform::ObjectId billId() const { return bill_; }
    platform::ObjectId fireId() const { return fire_; }

  private:
    platform::ObjectId bill_ = platform::kNoObject;
    platform::ObjectId fire_ = platform::kNoObject;
    platform::FrameHandlerId directionHandler_ = platform::kNoFrameHandler;
    platform::FrameHandlerId hitTestHandler_ = platform::kNoFrameHandler;
};

// The display classes of the bill and the fire.
inline constexpr const char *kBillClass = "dollarBill_mc";
inline constexpr const char *kFireClass = "fire_mc";

// Where the clips of the Result screen sit.
inline constexpr platform::Rect kBillBox{386, 341, 80, 40};
inline constexpr platform::Rect kFireBox{581, 357, 80, 50};

} // namespace rinkside
