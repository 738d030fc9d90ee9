// The look of the twelve highlight clips, drawn over the mini rink of the
// match layout (the rink window, the clips' own box). Every clip is a scene
// of keyframed sprites: an attacker carries the puck in and shoots at the
// sound frame's moment, a defender chases, the goalkeeper moves; then the
// net bulges under the goal light, or the puck rings off the post, is saved
// or goes wide. The opponent's scenes are the club's turned half round (the
// opponent attacks the left net), in the other jerseys. Each scene lasts
// exactly its clip's frames.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "match/match.h"
#include "platform/clip_art.h"

namespace rinkside::match {

namespace {

using platform::ClipArt;
using platform::Keyframe;
using platform::SpriteTrack;

enum class Play { Goal, Post, Save, Wide };
enum class Approach { Slot, Deke, Point };

// A keyframe given by the sprite's centre, in the club's orientation (the
// net attacked is on the right).
struct Key {
    int frame;
    double cx;
    double cy;
    double rotation = 0;
    double alpha = 1;
    double scale = 1;
};

struct SceneBuilder {
    bool turned; // the opponent's scene: everything turned half round
    std::vector<SpriteTrack> tracks;

    void add(const std::string &art, int w, int h, const std::vector<Key> &keys) {
        SpriteTrack t;
        t.art = art;
        t.w = w;
        t.h = h;
        for (const Key &k : keys) {
            // Every sprite stays inside the clip's box.
            double halfW = w * k.scale / 2;
            double halfH = h * k.scale / 2;
            double cx = std::clamp(turned ? kClipW - k.cx : k.cx, halfW, kClipW - halfW);
            double cy = std::clamp(turned ? kClipH - k.cy : k.cy, halfH, kClipH - halfH);
            Keyframe f;
            f.frame = k.frame;
            f.x = cx - halfW;
            f.y = cy - halfH;
            f.scale = k.scale;
            f.rotation = turned ? k.rotation + 180 : k.rotation;
            f.alpha = k.alpha;
            t.keys.push_back(f);
        }
        tracks.push_back(std::move(t));
    }
};

struct Point {
    double x;
    double y;
};

// Where the attacker starts, turns and shoots from, per approach.
struct Path {
    Point start;
    Point turn;
    Point shot;
    double shotRotation;
};

Path pathOf(Approach a) {
    switch (a) {
    case Approach::Slot:
        return {{110, 132}, {190, 126}, {248, 112}, -10};
    case Approach::Deke:
        return {{140, 36}, {262, 52}, {292, 84}, 60};
    case Approach::Point:
        return {{176, 176}, {214, 160}, {226, 150}, -30};
    }
    return {};
}

// Where the puck goes at the sound frame, and where it ends.
Point impactOf(Play p, Approach a) {
    switch (p) {
    case Play::Goal:
        return a == Approach::Deke ? Point{320, 106} : Point{320, 95};
    case Play::Post:
        return {315, 87};
    case Play::Save:
        return {304, 104};
    case Play::Wide:
        return {322, 74};
    }
    return {};
}

ClipArt buildScene(const HighlightClip &row, bool opponent, Play play, Approach approach) {
    const int S = row.soundFrame;
    const int L = row.lastFrame;
    const int T = S - 10; // the shot leaves the stick
    const Path path = pathOf(approach);
    const Point hit = impactOf(play, approach);
    const std::string attacker = opponent ? "match_skater_away" : "match_skater_home";
    const std::string defender = opponent ? "match_skater_home" : "match_skater_away";
    const std::string goalie = opponent ? "match_goalie_home" : "match_goalie_away";

    SceneBuilder b{opponent, {}};
    const int turnFrame = T * 3 / 5;

    // The net bulges behind the goal line on a goal.
    if (play == Play::Goal)
        b.add("match_net_bulge", 14, 30,
              {{1, 324, 100, 0, 0},
               {S - 1, 324, 100, 0, 0},
               {S, 325, 100, 0, 1, 1.3},
               {S + 6, 324, 100, 0, 1, 1},
               {L, 324, 100, 0, 1, 1}});

    // The goalkeeper follows the puck, and goes down at the shot.
    const double goalieY = play == Play::Wide ? 92 : 100 + (hit.y - 100) * 0.5;
    const double goalieDive = play == Play::Save ? hit.y : goalieY + (approach == Approach::Deke ? -16 : 14);
    b.add(goalie, 24, 30,
          {{1, 304, 100, 180},
           {turnFrame, 304, 100 + (path.turn.y - 100) * 0.15, 180},
           {T, 303, goalieY, 180},
           {S, 302, goalieDive, play == Play::Save ? 200.0 : 150.0},
           {L, 304, goalieDive, 180}});

    // The defender chases a stride behind the attacker.
    b.add(defender, 28, 28,
          {{1, path.start.x - 40, path.start.y + 22, 0},
           {turnFrame, path.turn.x - 34, path.turn.y + 18, 10},
           {T, path.shot.x - 26, path.shot.y + 14, 20},
           {S + 8, path.shot.x - 6, path.shot.y + 6, 30},
           {L, path.shot.x - 2, path.shot.y + 10, 60}});

    // The attacker: skate in, shoot, then celebrate or turn away.
    std::vector<Key> skater = {{1, path.start.x, path.start.y, 0},
                               {turnFrame, path.turn.x, path.turn.y, path.shotRotation / 2},
                               {T - 3, path.shot.x - 4, path.shot.y, path.shotRotation - 40},
                               {T, path.shot.x, path.shot.y, path.shotRotation}};
    if (play == Play::Goal) {
        skater.push_back({S + 6, path.shot.x + 10, path.shot.y + 24, path.shotRotation + 180});
        skater.push_back({L, path.shot.x - 30, path.shot.y + 40, path.shotRotation + 540});
    } else {
        skater.push_back({S + 4, path.shot.x + 6, path.shot.y + 4, path.shotRotation});
        skater.push_back({L, path.shot.x - 10, path.shot.y - 10, path.shotRotation - 120});
    }
    b.add(attacker, 28, 28, skater);

    // The puck rides the blade, flies at the shot, then lies in the net or
    // comes off the post, the pads or the boards.
    auto blade = [](Point p) { return Point{p.x + 14, p.y + 6}; };
    std::vector<Key> puck = {{1, blade(path.start).x, blade(path.start).y},
                             {turnFrame, blade(path.turn).x, blade(path.turn).y},
                             {T, blade(path.shot).x, blade(path.shot).y},
                             {S, hit.x, hit.y}};
    switch (play) {
    case Play::Goal:
        puck.push_back({S + 4, hit.x + 3, hit.y + 1});
        puck.push_back({L, hit.x + 3, hit.y + 1});
        break;
    case Play::Post:
        puck.push_back({L, 262, 30});
        break;
    case Play::Save:
        puck.push_back({L, 296, 186});
        break;
    case Play::Wide:
        puck.push_back({S + (L - S) / 3, 334, 52});
        puck.push_back({L, 300, 10});
        break;
    }
    b.add("match_puck", 8, 8, puck);

    // What the shot did.
    switch (play) {
    case Play::Goal: {
        std::vector<Key> lamp = {{1, 326, 70, 0, 0}, {S, 326, 70, 0, 0}};
        bool on = true;
        for (int f = S + 1; f <= L; f += 4, on = !on)
            lamp.push_back({f, 326, 70, 0, on ? 1.0 : 0.25});
        b.add("match_goal_light", 24, 24, lamp);
        break;
    }
    case Play::Post:
        b.add("match_post_spark", 24, 24,
              {{1, hit.x, hit.y, 0, 0},
               {S - 1, hit.x, hit.y, 0, 0},
               {S, hit.x, hit.y, 0, 1, 0.6},
               {S + 4, hit.x, hit.y, 45, 1, 1.2},
               {S + 9, hit.x, hit.y, 90, 0, 1.4}});
        break;
    case Play::Save:
        b.add("match_save_flash", 30, 30,
              {{1, hit.x, hit.y, 0, 0},
               {S - 1, hit.x, hit.y, 0, 0},
               {S, hit.x, hit.y, 0, 1, 0.7},
               {S + 8, hit.x, hit.y, 30, 0, 1.3}});
        break;
    case Play::Wide:
        b.add("match_puck_trail", 40, 8,
              {{1, blade(path.shot).x, blade(path.shot).y, 0, 0},
               {T, blade(path.shot).x, blade(path.shot).y, 0, 0},
               {S - 4, (blade(path.shot).x + hit.x) / 2, (blade(path.shot).y + hit.y) / 2,
                std::atan2(hit.y - path.shot.y, hit.x - path.shot.x) * 180 / 3.14159265358979, 0.8},
               {S + 2, hit.x, hit.y, -60, 0}});
        break;
    }

    ClipArt art;
    art.className = row.className;
    art.w = kClipW;
    art.h = kClipH;
    art.tracks = std::move(b.tracks);
    // Every track holds still on the clip's last frame.
    for (auto &t : art.tracks)
        if (t.keys.back().frame < L) {
            Keyframe k = t.keys.back();
            k.frame = L;
            t.keys.push_back(k);
        }
    return art;
}

struct SceneChoice {
    Clip clip;
    bool opponent;
    Play play;
    Approach approach;
};

constexpr SceneChoice kScenes[] = {
    {Clip::Ascorer1, false, Play::Goal, Approach::Slot},  {Clip::Ascorer2, false, Play::Goal, Approach::Deke},
    {Clip::Ascorer3, false, Play::Goal, Approach::Point}, {Clip::Bscorer1, true, Play::Goal, Approach::Slot},
    {Clip::Bscorer2, true, Play::Goal, Approach::Deke},   {Clip::Bscorer3, true, Play::Goal, Approach::Point},
    {Clip::Amisses1, false, Play::Post, Approach::Slot},  {Clip::Amisses2, false, Play::Save, Approach::Point},
    {Clip::Amisses3, false, Play::Wide, Approach::Deke},  {Clip::Bmisses1, true, Play::Post, Approach::Deke},
    {Clip::Bmisses2, true, Play::Save, Approach::Slot},   {Clip::Bmisses3, true, Play::Wide, Approach::Point},
};
static_assert(std::size(kScenes) == static_cast<std::size_t>(Clip::Count));

} // namespace

void registerHighlightClipArt() {
    for (const SceneChoice &s : kScenes)
        platform::registerClipArt(buildScene(highlightClip(s.clip), s.opponent, s.play, s.approach));
}

} // namespace rinkside::match
