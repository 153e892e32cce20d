/*
 * Generates the mouse's animation controller, with its clips, as one JSON file. File calls Clip
 * for each motion; Clip samples the motion's pose function at even steps and turns each channel of
 * Rest into a curve. A pose function gets a time from 0 to 1 and adds its offsets to the rest pose
 * it is handed, so Rest decides which channels exist. Travel is kept apart from the pose, as root
 * motion: height from the two jump height functions, forward movement added by File. Layer
 * describes the states that play these clips.
 */
#include "tools/mousegen/MouseAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/mousegen/JsonValues.h"

namespace mm::tools {

namespace {

using Json = nlohmann::ordered_json;

constexpr float Pi = 3.1415927f;
constexpr int StrideSamples = 12;
constexpr int JumpSamples = 100;  // every 0.01: the jump's phase boundaries fall on keys
constexpr int TailSegments = 5;

// Strings in one source file are initialised from top to bottom, so Body has to stay above Head
// and Legs, which are built from it.
const std::string Body = "Armature/Body";
const std::string Head = Body + "/Head";
// The order counts: Walk pairs 0 with 3 and 1 with 2 as diagonals, and the jumps reach the hind
// leg of the same side by adding 2.
const std::string Legs[] = {Body + "/LegFrontLeft", Body + "/LegFrontRight", Body + "/LegBackLeft",
                            Body + "/LegBackRight"};

// Clip splits the key again at the first '|', so a path must not contain one.
std::string Key(const std::string& path, const std::string& property) {
    return path + "|" + property;
}

// Each segment lies below the one before it: segment 3 is "Armature/Body/Tail/Tail2/Tail3".
std::string TailPath(int segment) {
    std::string path = Body + "/Tail";
    for (int i = 2; i <= segment; ++i) {
        path += "/Tail" + std::to_string(i);
    }
    return path;
}

// `phase` is in whole cycles, not radians: 0.25 starts at the peak and 0.5 runs opposite to 0.
// With a whole number of `cycles` the value at t = 1 equals the one at t = 0, which a looping clip
// needs.
float Wave(float t, float phase, float cycles = 1) {
    return std::sin(2 * Pi * (cycles * t + phase));
}

// Runs from 0 to 1 with no slope at either end, so eased stretches join without a jerk: 0.25 gives
// about 0.156 and 0.5 gives 0.5. The clamp holds the ends for values outside the range.
float Smooth(float q) {
    q = std::clamp(q, 0.0f, 1.0f);
    return q * q * (3 - 2 * q);
}

// Eases between (time, value) points; holds the ends.
float Track(float t, std::initializer_list<std::pair<float, float>> points) {
    // Needs at least one point, with the times in ascending order.
    auto previous = *points.begin();
    if (t <= previous.first) {
        return previous.second;
    }
    for (const auto& point : points) {
        if (t <= point.first) {
            // t is past previous.first here and not past point.first, so the divisor is above
            // zero. Between {0.07, -0.04} and {0.16, 0.01}, t = 0.115 gives q = 0.5 and the value
            // -0.015.
            const float q = (t - previous.first) / (point.first - previous.first);
            return previous.second + (point.second - previous.second) * Smooth(q);
        }
        previous = point;
    }
    return previous.second;
}

// Keys at `samples` + 1 even steps; a key between two equal neighbours adds nothing.
Json Keys(float seconds, int samples, const std::function<float(float)>& value) {
    // `samples` must be at least 1, as it divides. All keys are computed before any is dropped, so
    // each is compared with its true neighbours.
    std::vector<std::pair<double, Json>> keys;
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        keys.emplace_back(t * seconds, JsonValues::Number(value(t)));
    }
    Json json = Json::array();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool inner = i > 0 && i + 1 < keys.size();
        // The values compared are already rounded, so changes too small to be written count as
        // equal. Of 0, 0, 0, 0, 5 the first and the last 0 stay, which keeps the flat stretch flat
        // up to the rise; a constant curve keeps its two ends.
        if (inner && keys[i - 1].second == keys[i].second && keys[i + 1].second == keys[i].second) {
            continue;
        }
        json.push_back({JsonValues::Number(keys[i].first), keys[i].second});
    }
    return json;
}

// Adds to the channel instead of setting it, so the rest angle is kept. The channel has to be one
// that Rest sets, or Clip writes no curve for it.
void Swing(const std::string& path, float degrees, std::map<std::string, float>& pose) {
    pose[Key(path, "localEulerAngles.x")] += degrees;
}

// A wave running down the tail, `lag` of a cycle per segment.
void WagTail(float t, float degrees, float lift, float lag, std::map<std::string, float>& pose) {
    for (int segment = 1; segment <= TailSegments; ++segment) {
        const std::string path = TailPath(segment);
        // The negative phase makes each segment follow the one before it: with a lag of 0.1 the
        // fifth swings 0.4 of a cycle after the first.
        pose[Key(path, "localEulerAngles.y")] +=
            degrees * Wave(t, -lag * static_cast<float>(segment));
        // Only the root segment is lifted; the others hang below it and are carried along.
        pose[Key(path, "localEulerAngles.x")] += segment == 1 ? lift : 0;
    }
}

}  // namespace

// The heights never hold still in the air: the mouse falls by gravity wherever its clip does not
// move it up or down. The stretches where a cut-short jump turns round (the jump start from 0.26
// on, the jump end from 0.8 - 0.4) rise and sink alike, so that it lands where it took off.
float MouseAnimation::JumpStartHeight(float t) {
    if (t <= 0.07f) {
        return 0;
    }
    if (t <= 0.26f) {
        // q falls from 1 to 0 while t goes from 0.07 to 0.26, so the height climbs from 0 to
        // HopHeight, fast at first and slowing to a stop like a thrown body.
        const float q = 1 - (t - 0.07f) / 0.19f;
        return HopHeight * (1 - q * q);
    }
    if (t <= 0.54f) {
        // 0.28 is the length of this stretch, 0.54 - 0.26, so it ends at HopHeight + HopRise,
        // exactly where the last stretch starts. A boundary changed here must change in the
        // divisors too.
        return HopHeight + HopRise * (t - 0.26f) / 0.28f;
    }
    return HopHeight + HopRise + (JumpHeight - HopHeight - HopRise) * Smooth((t - 0.54f) / 0.46f);
}

// Comes down through the same heights: JumpHeight at 0, HopHeight + HopRise at 0.36, HopHeight at
// 0.64 and the floor at 0.88. The middle stretch sinks at the rate at which the one in
// JumpStartHeight rises.
float MouseAnimation::JumpEndHeight(float u) {
    if (u <= 0.36f) {
        return JumpHeight - (JumpHeight - HopHeight - HopRise) * Smooth(u / 0.36f);
    }
    if (u <= 0.64f) {
        return HopHeight + HopRise * (0.64f - u) / 0.28f;
    }
    // Past 0.88 the quotient exceeds 1; without the limit the height would go below the floor.
    const float q = std::fmin(1.0f, (u - 0.64f) / 0.24f);
    return HopHeight * (1 - q * q);
}

// Names every channel the clips write, zeros included, so each clip gets the same set of curves. A
// pose function that moves something new needs its channel added here.
MouseAnimation::Pose MouseAnimation::Rest() {
    Pose pose;
    for (const char* property : {"localPosition.y", "localEulerAngles.x", "localEulerAngles.z"}) {
        pose[Key(Body, property)] = 0;
    }
    pose[Key(Head, "localEulerAngles.x")] = 0;
    pose[Key(Head, "localEulerAngles.y")] = 0;
    pose[Key(Head + "/EarLeft", "localEulerAngles.x")] = 0;
    pose[Key(Head + "/EarRight", "localEulerAngles.x")] = 0;
    pose[Key(Head + "/Whiskers", "localEulerAngles.y")] = 0;
    for (const auto& leg : Legs) {
        pose[Key(leg, "localEulerAngles.x")] = 0;
    }
    for (int segment = 1; segment <= TailSegments; ++segment) {
        pose[Key(TailPath(segment), "localEulerAngles.x")] = segment == 1 ? -18.0f : 8.0f;
        pose[Key(TailPath(segment), "localEulerAngles.y")] = 0;
    }
    return pose;
}

// Sniffing: a quick nod, twitching whiskers and ears, a lazy tail.
void MouseAnimation::Idle(float t, Pose& pose) {
    // All waves here run once or twice per clip, so the last pose equals the first and the loop
    // shows no seam.
    pose[Key(Body, "localPosition.y")] += 0.004f * Wave(t, 0);
    pose[Key(Head, "localEulerAngles.x")] += 4 * Wave(t, 0, 2);
    pose[Key(Head + "/Whiskers", "localEulerAngles.y")] += 5 * Wave(t, 0.25f, 2);
    Swing(Head + "/EarLeft", 4 * Wave(t, 0), pose);
    Swing(Head + "/EarRight", 4 * Wave(t, 0.5f), pose);
    WagTail(t, 6, 0, 0.1f, pose);
}

// A trot: diagonal legs in step, two small bobs per stride.
void MouseAnimation::Walk(float t, Pose& pose) {
    const float front = 24;
    const float back = 22;
    Swing(Legs[0], front * Wave(t, 0), pose);
    Swing(Legs[3], back * Wave(t, 0), pose);
    Swing(Legs[1], front * Wave(t, 0.5f), pose);
    Swing(Legs[2], back * Wave(t, 0.5f), pose);
    // With phase 0.25 and two cycles the body is highest at t = 0 and 0.5, just when the legs pass
    // through their rest angle.
    pose[Key(Body, "localPosition.y")] += 0.012f * Wave(t, 0.25f, 2);
    pose[Key(Body, "localEulerAngles.z")] += 2.5f * Wave(t, 0);
    pose[Key(Head, "localEulerAngles.x")] += 3 * Wave(t, 0.1f, 2);
    pose[Key(Head, "localEulerAngles.y")] += 3 * Wave(t, 0);
    Swing(Head + "/EarLeft", 8 + 3 * Wave(t, 0, 2), pose);
    Swing(Head + "/EarRight", 8 + 3 * Wave(t, 0.2f, 2), pose);
    WagTail(t, 14, 4, 0.12f, pose);
}

// A gallop: front legs together, then the hind legs; the back rocks and the ears lie back.
void MouseAnimation::Run(float t, Pose& pose) {
    Swing(Legs[0], 42 * Wave(t, 0), pose);
    Swing(Legs[1], 42 * Wave(t, 0.06f), pose);
    Swing(Legs[2], 48 * Wave(t, 0.5f), pose);
    Swing(Legs[3], 48 * Wave(t, 0.56f), pose);
    // The body moves between -0.02 and 0.04, once per stride where Walk bobs twice.
    pose[Key(Body, "localPosition.y")] += 0.01f + 0.03f * Wave(t, 0.25f);
    pose[Key(Body, "localEulerAngles.x")] += 7 * Wave(t, 0.25f);
    // The head hangs below the body, so this opposite turn takes back 5 of the body's 7 degrees
    // and keeps the head steadier.
    pose[Key(Head, "localEulerAngles.x")] += -5 * Wave(t, 0.25f);
    Swing(Head + "/EarLeft", 28 + 5 * Wave(t, 0), pose);
    Swing(Head + "/EarRight", 28 + 5 * Wave(t, 0.1f), pose);
    pose[Key(Head + "/Whiskers", "localEulerAngles.y")] += 3 * Wave(t, 0, 2);
    WagTail(t, 16, 10, 0.15f, pose);
}

// Crouch, push off with the hind legs, tuck in the air.
void MouseAnimation::JumpStart(float t, Pose& pose) {
    // The crouch is deepest at 0.07, the moment JumpStartHeight leaves the floor. This offset
    // comes on top of that height, which is root motion.
    pose[Key(Body, "localPosition.y")] +=
        Track(t, {{0, 0}, {0.07f, -0.04f}, {0.16f, 0.01f}, {0.3f, 0}});
    pose[Key(Body, "localEulerAngles.x")] +=
        Track(t, {{0.05f, 0}, {0.16f, 16}, {0.3f, 6}, {0.6f, 6}, {0.8f, 12}, {1, 4}});
    pose[Key(Head, "localEulerAngles.x")] += Track(t, {{0.1f, 0}, {0.25f, -6}, {1, -2}});
    for (int front = 0; front < 2; ++front) {
        Swing(Legs[front], Track(t, {{0.05f, 0}, {0.18f, 55}, {0.35f, 30}, {1, 35}}), pose);
        Swing(Legs[front + 2], Track(t, {{0.05f, 0}, {0.15f, -65}, {0.35f, -35}, {1, -30}}), pose);
    }
    Swing(Head + "/EarLeft", Track(t, {{0.05f, 0}, {0.2f, 38}, {1, 30}}), pose);
    Swing(Head + "/EarRight", Track(t, {{0.05f, 0}, {0.22f, 38}, {1, 30}}), pose);
    WagTail(t, 6, Track(t, {{0.05f, 0}, {0.2f, -22}, {1, -14}}), 0.1f, pose);
}

// Reach forward with all four legs, touch down and sink into the landing.
void MouseAnimation::JumpEnd(float u, Pose& pose) {
    // Each track starts at the value its counterpart in JumpStart ends with (body pitch 4, head
    // -2, legs 35 and -30, ears 30, tail -14), so the clips join without a jump; change such a
    // pair together. The body sinks around 0.88, where JumpEndHeight reaches the floor.
    pose[Key(Body, "localPosition.y")] += Track(u, {{0.86f, 0}, {0.92f, -0.045f}, {1, 0}});
    pose[Key(Body, "localEulerAngles.x")] +=
        Track(u, {{0, 4}, {0.4f, 0}, {0.8f, -12}, {0.92f, -3}, {1, 0}});
    pose[Key(Head, "localEulerAngles.x")] += Track(u, {{0, -2}, {0.8f, 6}, {1, 0}});
    for (int front = 0; front < 2; ++front) {
        Swing(Legs[front], Track(u, {{0, 35}, {0.6f, 45}, {0.86f, 30}, {1, 0}}), pose);
        Swing(Legs[front + 2], Track(u, {{0, -30}, {0.6f, 10}, {0.86f, 20}, {1, 0}}), pose);
    }
    Swing(Head + "/EarLeft", Track(u, {{0, 30}, {0.9f, 10}, {1, 0}}), pose);
    Swing(Head + "/EarRight", Track(u, {{0, 30}, {0.92f, 10}, {1, 0}}), pose);
    WagTail(u, 6, Track(u, {{0, -14}, {0.8f, 6}, {1, 0}}), 0.1f, pose);
}

// Every channel is sampled by itself: each sample builds a fresh rest pose, lets `pose` add to it
// and reads one value. Starting afresh matters because the pose functions add; a reused pose would
// pile up the offsets.
Json MouseAnimation::Clip(float seconds, int samples, const PoseAt& pose,
                          const std::function<float(float)>& height) {
    Json curves = Json::array();
    for (const auto& [channel, rest] : Rest()) {
        const auto split = channel.find('|');
        const std::string key = channel;
        curves.push_back({{"path", channel.substr(0, split)},
                          {"type", "Transform"},
                          {"property", channel.substr(split + 1)},
                          {"keys", Keys(seconds, samples, [&pose, key](float t) {
                               Pose values = Rest();
                               pose(t, values);
                               return values.at(key);
                           })}});
    }
    Json root = Json::object();
    // An empty `height` leaves the root motion an empty object, which File fills with "z" or
    // removes.
    if (height) {
        root["y"] = Keys(seconds, samples, height);
    }
    return {{"length", JsonValues::Number(seconds)}, {"curves", curves}, {"rootMotion", root}};
}

// The states form a ring: Move goes to JumpStart on "Jump", then to JumpEnd and back to Move by
// exit times alone. Count the braces when editing: nlohmann reads a list whose elements are all
// pairs starting with a string as an object, and one more pair of braces makes it a list holding
// that object.
Json MouseAnimation::Layer() {
    Json move = {{"name", "Move"},
                 {"loop", true},
                 {"blendTree",
                  {{"parameter", "Speed"},
                   {"motions",
                    {{{"clip", "Idle"}, {"threshold", 0}},
                     {{"clip", "Walk"}, {"threshold", JsonValues::Number(WalkSpeed)}},
                     {{"clip", "Run"}, {"threshold", JsonValues::Number(RunSpeed)}}}}}},
                 // The jump clips stand still for their first 0.07 while the fade runs.
                 {"transitions",
                  {{{"to", "JumpStart"},
                    {"duration", 0.04},
                    {"fixedDuration", true},
                    {"conditions", {{{"parameter", "Jump"}, {"mode", "if"}}}}}}}};
    // The fade out of the jump falls on the floor; the one between the two jump states at the
    // top, where the height hardly changes.
    Json jumpStart = {{"name", "JumpStart"},
                      {"clip", "JumpStart"},
                      {"transitions", {{{"to", "JumpEnd"}, {"exitTime", 0.9}, {"duration", 0.1}}}}};
    Json jumpEnd = {{"name", "JumpEnd"},
                    {"clip", "JumpEnd"},
                    {"transitions", {{{"to", "Move"}, {"exitTime", 0.9}, {"duration", 0.1}}}}};
    return {{"name", "Base Layer"},
            {"weight", 1},
            {"defaultState", "Move"},
            {"states", {move, jumpStart, jumpEnd}}};
}

GeneratedFile MouseAnimation::File() {
    Json clips = Json::object();
    // The movement is a straight line, so one step with two keys describes it: from 0 to -speed *
    // StrideSeconds. The speeds are the blend tree's thresholds as well, so Walk at its threshold
    // travels at just that speed.
    const auto forward = [](float speed) {
        return [speed](float t) { return -speed * t * StrideSeconds; };
    };
    clips["Idle"] = Clip(StrideSeconds, StrideSamples, &Idle, nullptr);
    clips["Walk"] = Clip(StrideSeconds, StrideSamples, &Walk, nullptr);
    clips["Run"] = Clip(StrideSeconds, StrideSamples, &Run, nullptr);
    clips["JumpStart"] = Clip(JumpClipSeconds, JumpSamples, &JumpStart, &JumpStartHeight);
    clips["JumpEnd"] = Clip(JumpClipSeconds, JumpSamples, &JumpEnd, &JumpEndHeight);
    // The body runs towards -z, the mouse's facing.
    clips["Walk"]["rootMotion"]["z"] = Keys(StrideSeconds, 1, forward(WalkSpeed));
    clips["Run"]["rootMotion"]["z"] = Keys(StrideSeconds, 1, forward(RunSpeed));
    // Both jump clips travel at RunSpeed over their own length, JumpClipSeconds, not over a
    // stride.
    for (const char* jump : {"JumpStart", "JumpEnd"}) {
        clips[jump]["rootMotion"]["z"] =
            Keys(JumpClipSeconds, 1, [](float t) { return -RunSpeed * t * JumpClipSeconds; });
    }
    // Idle has neither height nor forward movement, so its root motion is still the empty object
    // from Clip.
    clips["Idle"].erase("rootMotion");
    const Json controller = {{"parameters",
                              {{{"name", "Speed"}, {"type", "float"}, {"default", 0}},
                               {{"name", "Jump"}, {"type", "bool"}}}},
                             {"clips", clips},
                             {"layers", {Layer()}}};
    return {"Animations/Mouse.json", JsonValues::Text(controller)};
}

}  // namespace mm::tools
