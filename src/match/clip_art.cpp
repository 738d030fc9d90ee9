// The look of the twelve highlight clips and of the lines between them,
// drawn over the rink of the match layout (the clips' own box). Between
// clips both lines stand at the face-off, five skaters and a goalkeeper a
// side; every clip starts from there. An attacker takes the puck in and
// shoots at the sound frame's moment, a defender chases, the goalkeeper
// moves, the others skate into the zone; then the net bulges under the goal
// lamp, or the puck rings off the post, is saved or goes wide, and a large
// word says which. The opponent's scenes are the club's turned half round
// (the opponent attacks the left net), in the other jerseys; the face-off is
// the same either way. Each scene lasts exactly its clip's frames.
#include <algorithm>
#include <array>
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

// Scenes are drawn in rink units, 340 x 200 over the whole rink, then
// scaled to the rink's size on the canvas.
constexpr double kUnitsW = 340;
constexpr double kUnitsH = 200;
constexpr double kScaleX = kClipW / kUnitsW;
constexpr double kScaleY = kClipH / kUnitsH;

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

    // A sprite of w x h rink units. An upright sprite (the outcome's word,
    // the puck) changes sides with the scene but is never turned.
    void add(const std::string &art, double w, double h, const std::vector<Key> &keys, bool upright = false) {
        SpriteTrack t;
        t.art = art;
        t.w = static_cast<int>(std::lround(w * kScaleX));
        t.h = static_cast<int>(std::lround(h * kScaleX));
        for (const Key &k : keys) {
            // Every sprite stays inside the clip's box.
            double halfW = t.w * k.scale / 2;
            double halfH = t.h * k.scale / 2;
            double cx = std::clamp((turned ? kUnitsW - k.cx : k.cx) * kScaleX, halfW, kClipW - halfW);
            double cy = std::clamp((turned ? kUnitsH - k.cy : k.cy) * kScaleY, halfH, kClipH - halfH);
            Keyframe f;
            f.frame = k.frame;
            f.x = cx - halfW;
            f.y = cy - halfH;
            f.scale = k.scale;
            f.rotation = turned && !upright ? k.rotation + 180 : k.rotation;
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

constexpr Point kFaceOffDot{170, 100};

// The face-off in the club's orientation: the attacking side defends the
// left net, the defending side stands turned half round, each player
// across from one of the attackers. `play` is where a player who is not in
// the highlight skates to while his side attacks the right net, or defends
// it.
enum Stand : std::size_t { Centre, TopWing, BottomWing, TopDefence, BottomDefence, Goalie, StandCount };
struct Place {
    Point faceOff;
    Point play;       // the attacking side's player
    Point playAcross; // the defending side's player across from him
};
constexpr std::array<Place, StandCount> kStands{{
    {{156, 100}, {236, 76}, {262, 118}}, // Centre
    {{146, 48}, {270, 40}, {246, 164}},  // TopWing; across: the opponent's wing at the bottom
    {{146, 152}, {268, 162}, {252, 40}}, // BottomWing; across: the opponent's wing at the top
    {{96, 68}, {212, 56}, {290, 140}},   // TopDefence; across: the opponent's defence at the bottom
    {{96, 132}, {196, 128}, {300, 46}},  // BottomDefence; across: the opponent's defence at the top
    {{36, 100}, {38, 100}, {304, 100}},  // Goalie; across: the keeper, who is in every highlight
}};

Point across(Point p) { return {kUnitsW - p.x, kUnitsH - p.y}; }

// A player of the attacking side or of the defending one, in his side's
// jerseys: the club attacks in its own scenes, the opponent in the turned
// ones. Skaters are 28 units, goalkeepers 24 x 30.
void addPlayer(SceneBuilder &b, bool attacking, Stand s, const std::vector<Key> &keys) {
    bool home = attacking != b.turned; // the club's jerseys
    if (s == Goalie)
        b.add(home ? "match_goalie_home" : "match_goalie_away", 24, 30, keys);
    else
        b.add(home ? "match_skater_home" : "match_skater_away", 28, 28, keys);
}

// Where the attacker turns and shoots from, per approach, and who it is.
struct Path {
    Stand attacker;
    Stand marker; // his opponent across the face-off, who chases him
    Point turn;
    Point shot;
    double shotRotation;
};

Path pathOf(Approach a) {
    switch (a) {
    case Approach::Slot:
        return {Centre, Centre, {190, 126}, {248, 112}, -10};
    case Approach::Deke:
        return {TopWing, BottomWing, {262, 52}, {292, 84}, 60};
    case Approach::Point:
        return {BottomWing, TopWing, {214, 160}, {226, 150}, -30};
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

// The defending side's player across from stand s of the attackers.
Point acrossFaceOff(Stand s) { return across(kStands[s].faceOff); }

// Everyone not in the highlight: from the face-off into the attacked zone
// by the shot, then holding there.
void addOthers(SceneBuilder &b, const Path &path, int shotFrame, int lastFrame) {
    for (std::size_t i = 0; i < StandCount; ++i) {
        const Stand s = static_cast<Stand>(i);
        const Place &p = kStands[s];
        if (s != path.attacker)
            addPlayer(b, true, s,
                      {{1, p.faceOff.x, p.faceOff.y, 0},
                       {shotFrame, p.play.x, p.play.y, 0},
                       {lastFrame, p.play.x + 4, p.play.y, 0}});
        // The defending goalkeeper is in the highlight; the marker chases.
        if (s != path.marker && s != Goalie) {
            Point from = acrossFaceOff(s);
            addPlayer(b, false, s,
                      {{1, from.x, from.y, 180},
                       {shotFrame, p.playAcross.x, p.playAcross.y, 180},
                       {lastFrame, p.playAcross.x - 2, p.playAcross.y, 200}});
        }
    }
}

// The outcome's word, large over the half of the rink away from the net,
// from the decisive frame on; it pops up and settles.
void addWord(SceneBuilder &b, const std::string &art, int soundFrame, int lastFrame) {
    constexpr double x = 124, y = 100;
    b.add(art, 200, 64,
          {{1, x, y, 0, 0, 0.5},
           {soundFrame - 2, x, y, 0, 0, 0.5},
           {soundFrame, x, y, 0, 1, 1.0},
           {soundFrame + 3, x, y, 0, 1, 1.12},
           {soundFrame + 6, x, y, 0, 1, 1.0},
           {lastFrame, x, y, 0, 1, 1.0}},
          true);
}

std::string wordOf(Play p) {
    switch (p) {
    case Play::Goal:
        return "match_word_goal";
    case Play::Save:
        return "match_word_save";
    case Play::Post:
    case Play::Wide:
        return "match_word_miss";
    }
    return {};
}

ClipArt buildScene(const HighlightClip &row, bool opponent, Play play, Approach approach) {
    const int S = row.soundFrame;
    const int L = row.lastFrame;
    const int T = S - 10; // the shot leaves the stick
    const Path path = pathOf(approach);
    const Point start = kStands[path.attacker].faceOff;
    const Point chaser = acrossFaceOff(path.marker);
    const Point hit = impactOf(play, approach);

    SceneBuilder b{opponent, {}};
    const int turnFrame = T * 3 / 5;

    // The goal lamp floods the net's end of the rink red.
    if (play == Play::Goal) {
        std::vector<Key> flash = {{1, 296, 100, 0, 0}, {S, 296, 100, 0, 0}};
        bool on = true;
        for (int f = S + 1; f <= L; f += 4, on = !on)
            flash.push_back({f, 296, 100, 0, on ? 0.85 : 0.35});
        b.add("match_goal_flash", 110, 170, flash);
    }

    // The net bulges behind the goal line on a goal.
    if (play == Play::Goal)
        b.add("match_net_bulge", 14, 30,
              {{1, 324, 100, 0, 0},
               {S - 1, 324, 100, 0, 0},
               {S, 325, 100, 0, 1, 1.3},
               {S + 6, 324, 100, 0, 1, 1},
               {L, 324, 100, 0, 1, 1}});

    addOthers(b, path, T, L);

    // The goalkeeper follows the puck, and goes down at the shot.
    const Point keeper = across(kStands[Goalie].faceOff);
    const double goalieY = play == Play::Wide ? 92 : 100 + (hit.y - 100) * 0.5;
    const double goalieDive = play == Play::Save ? hit.y : goalieY + (approach == Approach::Deke ? -16 : 14);
    addPlayer(b, false, Goalie,
              {{1, keeper.x, keeper.y, 180},
               {turnFrame, keeper.x, 100 + (path.turn.y - 100) * 0.15, 180},
               {T, keeper.x - 1, goalieY, 180},
               {S, keeper.x - 2, goalieDive, play == Play::Save ? 200.0 : 150.0},
               {L, keeper.x, goalieDive, 180}});

    // The defender chases a stride behind the attacker.
    addPlayer(b, false, path.marker,
              {{1, chaser.x, chaser.y, 180},
               {turnFrame, path.turn.x - 34, path.turn.y + 18, 10},
               {T, path.shot.x - 26, path.shot.y + 14, 20},
               {S + 8, path.shot.x - 6, path.shot.y + 6, 30},
               {L, path.shot.x - 2, path.shot.y + 10, 60}});

    // The attacker: win the face-off, skate in, shoot, then celebrate or
    // turn away.
    std::vector<Key> skater = {{1, start.x, start.y, 0},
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
    addPlayer(b, true, path.attacker, skater);

    // The puck waits on the face-off dot, rides the blade, flies at the
    // shot, then lies in the net or comes off the post, the pads or the
    // boards.
    auto blade = [](Point p) { return Point{p.x + 14, p.y + 6}; };
    std::vector<Key> puck = {{1, kFaceOffDot.x, kFaceOffDot.y},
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
    b.add("match_puck", 8, 8, puck, true);

    // What the shot did.
    switch (play) {
    case Play::Goal: {
        std::vector<Key> lamp = {{1, 322, 62, 0, 0}, {S, 322, 62, 0, 0}};
        bool on = true;
        for (int f = S + 1; f <= L; f += 4, on = !on)
            lamp.push_back({f, 322, 62, 0, on ? 1.0 : 0.45, on ? 1.15 : 1.0});
        b.add("match_goal_light", 40, 40, lamp);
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
    addWord(b, wordOf(play), S, L);

    ClipArt art;
    art.className = row.className;
    art.x = kRink.x - kClipX;
    art.y = kRink.y - kClipY;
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

// Both lines at the face-off, the puck on the dot: frame 1 of every scene.
ClipArt buildFaceOff() {
    SceneBuilder b{false, {}};
    for (std::size_t i = 0; i < StandCount; ++i) {
        const Stand s = static_cast<Stand>(i);
        const Point own = kStands[s].faceOff, theirs = across(own);
        addPlayer(b, true, s, {{1, own.x, own.y, 0}});
        addPlayer(b, false, s, {{1, theirs.x, theirs.y, 180}});
    }
    b.add("match_puck", 8, 8, {{1, kFaceOffDot.x, kFaceOffDot.y}});
    ClipArt art;
    art.className = kFaceOffLook;
    art.w = kClipW;
    art.h = kClipH;
    art.tracks = std::move(b.tracks);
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
    platform::registerClipArt(buildFaceOff());
}

} // namespace rinkside::match
