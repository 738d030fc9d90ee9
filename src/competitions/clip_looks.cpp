// How the Result screen's run-time clips look: the dollar bill flutters as
// it flies, the fire flickers.
#include "competitions/competitions.h"
#include "competitions/dollar_bill.h"
#include "platform/clip_art.h"

namespace rinkside {

void registerCompetitionClipArt() {
    using platform::ClipArt;
    using platform::Keyframe;
    using platform::SpriteTrack;

    // The box size comes from the shared constants, so the art follows any change made to them.
    ClipArt bill;
    bill.className = kBillClass;
    bill.w = kBillBox.w;
    bill.h = kBillBox.h;
    SpriteTrack paper{"dollar_bill", 80, 40, {}};
    // The last key repeats the first one's values after the leading number, so the track ends in
    // the pose it began with. Keys are filled in before push_back, which stores a copy.
    paper.keys = {{1, 0, 0, 1.0, -6, 1.0},
                  {7, 0, -3, 1.0, 0, 1.0},
                  {13, 0, 0, 1.0, 6, 1.0},
                  {19, 0, -3, 1.0, 0, 1.0},
                  {24, 0, 0, 1.0, -6, 1.0}};
    bill.tracks.push_back(paper);
    platform::registerClipArt(bill);

    ClipArt fire;
    fire.className = kFireClass;
    fire.w = kFireBox.w;
    fire.h = kFireBox.h;
    // A single key leaves the logs no second pose to move to.
    SpriteTrack logs{"fire_logs", 80, 18, {{1, 0, 32, 1.0, 0, 1.0}}};
    SpriteTrack outer{"fire_flame_outer", 64, 44, {}};
    outer.keys = {
        {1, 8, 0, 1.0, -3, 0.95}, {4, 6, -4, 1.08, 2, 1.0}, {8, 9, 2, 0.94, 4, 0.9}, {12, 8, 0, 1.0, -3, 0.95}};
    SpriteTrack inner{"fire_flame_inner", 36, 28, {}};
    // The middle keys sit at 3 and 7, against 4 and 8 for the outer flame, so the two flames do
    // not change in step, though both close at 12.
    inner.keys = {
        {1, 22, 14, 1.0, 2, 1.0}, {3, 22, 10, 1.12, -3, 0.9}, {7, 23, 16, 0.9, 3, 1.0}, {12, 22, 14, 1.0, 2, 1.0}};
    fire.tracks = {logs, outer, inner};
    platform::registerClipArt(fire);
}

} // namespace rinkside
