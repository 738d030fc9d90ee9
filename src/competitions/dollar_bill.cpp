/*
 * Animates the result of a bet with a drifting bill, a fire and one of three manager clips. place
 * creates the bill and the fire, and bind hooks two steps into the frame loop. whichDirection
 * moves the bill while stopBill is 1, and hitTest sets it to 0 once the bill touches a stop clip.
 * The flag is only cleared here, so it must already be 1 for the bill to move.
 */
#include "competitions/dollar_bill.h"

#include <array>

#include "shell/game_shell.h"

namespace rinkside {

namespace {

constexpr int kBillFrames = 24;
constexpr int kFireFrames = 12;

struct ManagerClip {
    const char *name;
    int x;
};
// Win, draw, lost.
constexpr std::array<ManagerClip, 3> kManagers = {
    {{"managerWin_mc", 190}, {"managerDraw_mc", 196}, {"managerLost_mc", 194}}};

// An id with no object on the display is passed over.
void setObjectAlpha(GameShell &shell, platform::ObjectId id, double alpha) {
    if (platform::RuntimeObject *o = shell.display.object(id))
        o->alpha = alpha;
}

void showManager(GameShell &shell, std::size_t which) {
    for (std::size_t k = 0; k < kManagers.size(); ++k) {
        if (k == which) {
            shell.display.setPosition(kManagers[k].name, kManagers[k].x, 341);
            shell.display.setAlpha(kManagers[k].name, 1.0);
        } else {
            shell.display.setAlpha(kManagers[k].name, 0.0);
        }
    }
}

} // namespace

void DollarBill::place(GameShell &shell) {
    // Removes an earlier pair first; otherwise a second call would overwrite the ids of objects
    // still on the display.
    remove(shell);
    bill_ = shell.display.addObject(kBillClass, kBillBox, kBillFrames);
    fire_ = shell.display.addObject(kFireClass, kFireBox, kFireFrames);
}

void DollarBill::remove(GameShell &shell) {
    shell.display.removeObject(bill_);
    shell.display.removeObject(fire_);
    bill_ = platform::kNoObject;
    fire_ = platform::kNoObject;
}

bool DollarBill::bound(const GameShell &shell) const {
    return shell.scheduler.hasFrameHandler(directionHandler_) && shell.scheduler.hasFrameHandler(hitTestHandler_);
}

// Both handlers capture this and shell, so unbind has to run before either is destroyed.
void DollarBill::bind(GameShell &shell) {
    if (!shell.scheduler.hasFrameHandler(directionHandler_))
        directionHandler_ = shell.scheduler.addFrameHandler([this, &shell] { whichDirection(shell); });
    if (!shell.scheduler.hasFrameHandler(hitTestHandler_))
        hitTestHandler_ = shell.scheduler.addFrameHandler([this, &shell] { hitTest(shell); });
}

void DollarBill::unbind(GameShell &shell) {
    shell.scheduler.removeFrameHandler(directionHandler_);
    shell.scheduler.removeFrameHandler(hitTestHandler_);
    directionHandler_ = platform::kNoFrameHandler;
    hitTestHandler_ = platform::kNoFrameHandler;
}

void DollarBill::whichDirection(GameShell &shell) {
    const GameState &s = shell.state;
    // A round text means a cup run, where no bet is shown, so all clips turn transparent.
    if (!s.cup.whatCupFinal.empty()) {
        setObjectAlpha(shell, bill_, 0.0);
        setObjectAlpha(shell, fire_, 0.0);
        for (const auto &m : kManagers)
            shell.display.setAlpha(m.name, 0.0);
        return;
    }
    if (s.result.stopBill != 1)
        return;
    double a = s.match.scorecounterA;
    double b = s.match.scorecounterB;
    if (platform::RuntimeObject *bill = shell.display.object(bill_)) {
        // One unit per frame: from x = 386 a won bet goes to 385, a lost one to 387, and a draw
        // stays put.
        if (a > b)
            shell.display.setObjectPosition(bill_, bill->rect.x - 1, bill->rect.y);
        else if (a < b)
            shell.display.setObjectPosition(bill_, bill->rect.x + 1, bill->rect.y);
    }
    shell.display.setObjectPosition(fire_, kFireBox.x, kFireBox.y);
    // The index follows the order of kManagers: 3 to 1 gives 0, 1 to 1 gives 1, 1 to 3 gives 2.
    showManager(shell, a > b ? 0 : a < b ? 2 : 1);
}

void DollarBill::hitTest(GameShell &shell) {
    platform::RuntimeObject *bill = shell.display.object(bill_);
    if (bill == nullptr)
        return;
    for (const char *stop : {"stopBill1", "stopBill2"}) {
        const platform::Control *c = shell.display.find(stop);
        if (c != nullptr && platform::overlaps(bill->rect, c->rect)) {
            shell.state.result.stopBill = 0;
            return;
        }
    }
}

} // namespace rinkside
