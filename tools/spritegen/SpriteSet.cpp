/*
 * Draws the interface pictures one by one and collects them, under their asset names, in the list
 * that spritegen's main writes out. Each picture made here gets a fresh transparent canvas from
 * Paint, which runs a drawing function on it. Single-colour symbols are first merged into one
 * silhouette and then given a shadow by Icon, while coloured pictures are layered directly from
 * back to front. The adverts' posters come ready-made and are appended last.
 */
#include "tools/spritegen/SpriteSet.h"

#include <cmath>
#include <functional>
#include <utility>

#include "tools/spritegen/AdPosters.h"
#include "tools/spritegen/SpritePainter.h"

namespace mm::tools {

namespace {

// The default canvas. Coordinates in the drawing functions are absolute pixels, so changing this
// would not rescale them.
constexpr int Size = 128;
constexpr Vector2 Centre{64, 64};
const Color White = Color::white();
const Color Shade{0.0f, 0.0f, 0.0f, 0.35f};
const Color Gold{0.96f, 0.72f, 0.16f};
const Color GoldDark{0.72f, 0.45f, 0.07f};
const Color Cheese{1.0f, 0.86f, 0.35f};
const Color CheeseHole{0.88f, 0.64f, 0.18f};

using P = SpritePainter;

// Paints a square picture at once, so the drawing function need not outlive the call. The name
// becomes the file name and must be unique, or two pictures would share one path. The default
// border is zero, for which main writes no JSON.
GeneratedSprite Paint(std::string name, const std::function<void(SpritePainter&)>& paint,
                      int size = Size, Vector4 border = {}) {
    SpritePainter painter(size, size);
    paint(painter);
    return {std::move(name), painter.Image(), border};
}

// An icon in white over a soft shadow one pixel down and right, so that it reads on any colour.
void Icon(SpritePainter& painter, const P::Shape& shape) {
    // Looking the shape up at p - (2, 3) shifts the shadow 2 pixels right and 3 down, and taking
    // off 1.5 widens it by that much all round. The white fill then covers the middle.
    painter.Fill([&shape](Vector2 p) { return shape(p - Vector2{2, 3}) - 1.5f; }, Shade);
    painter.Fill(shape, White);
}

// The nearest part decides, which merges overlapping parts into one silhouette. Filled separately,
// their half-transparent shadows would darken twice and fall on neighbouring parts. The list must
// not be empty, since front() is read first.
P::Shape Union(std::vector<P::Shape> shapes) {
    return [shapes = std::move(shapes)](Vector2 p) {
        float distance = shapes.front()(p);
        for (const auto& shape : shapes) {
            distance = std::min(distance, shape(p));
        }
        return distance;
    };
}

// The box and the cone overlap between x 36 and 44, so no seam shows between them.
P::Shape Speaker() {
    return Union({P::RoundedRect({22, 50}, {44, 78}, 3),
                  P::Polygon({{36, 50}, {62, 28}, {62, 100}, {36, 78}})});
}

// An arc of a ring on the side where x > centre.x + offset.
P::Shape RightArc(float radius, float thickness) {
    // The triangle opens to the right from (70, 64) and keeps only the part of the ring inside it.
    // Radius 16 and thickness 7 give an arc between 12.5 and 19.5 pixels from (62, 64).
    return P::Intersect(P::Ring({62, 64}, radius, thickness),
                        P::Polygon({{70, 64}, {128, 10}, {128, 118}}));
}

P::Shape Arrow(Vector2 from, Vector2 to, float thickness) {
    // Unit vector along the arrow; `from` and `to` must differ, or this divides by zero.
    const Vector2 direction = (to - from) / std::sqrt(Vector2::Dot(to - from, to - from));
    const Vector2 side{-direction.y, direction.x};
    // Half the width of the head, whose length is 1.2 times this. Thickness 12 gives a head 38.4
    // wide and 23 long with its point exactly at `to`.
    const float head = thickness * 1.6f;
    const Vector2 base = to - direction * head * 1.2f;
    // The shaft stops at the head's base, and its round cap disappears inside the head.
    return Union({P::Segment(from, base, thickness),
                  P::Polygon({to, base + side * head, base - side * head})});
}

GeneratedSprite SwipeHint(std::string name, Vector2 from, Vector2 to) {
    return Paint(std::move(name), [from, to](SpritePainter& p) {
        // A faint disc marks where the finger starts; the ring, 13 to 19 pixels from the same
        // centre, is drawn over its edge.
        p.Fill(P::Circle(from, 16), {1, 1, 1, 0.45f});
        Icon(p, Union({P::Ring(from, 16, 6), Arrow(from, to, 12)}));
    });
}

}  // namespace

std::vector<GeneratedSprite> SpriteSet::All() {
    std::vector<GeneratedSprite> sprites;
    sprites.push_back(Paint("CheeseCoin", [](SpritePainter& p) {
        // Discs of radius 60 and 53 leave a dark rim of 7 pixels, and the ring adds a thin groove
        // inside it.
        p.Fill(P::Circle(Centre, 60), GoldDark);
        p.Fill(P::Circle(Centre, 53), Gold);
        p.Fill(P::Ring(Centre, 46, 3), GoldDark);
        const P::Shape wedge = P::Polygon({{30, 86}, {96, 86}, {96, 44}});
        // The wedge grown by 3 pixels goes under the wedge itself and stays visible as its
        // outline.
        p.Fill([&wedge](Vector2 q) { return wedge(q) - 3; }, GoldDark);
        p.Fill(wedge, Cheese);
        for (const auto& [centre, radius] :
             {std::pair{Vector2{82, 72}, 6.0f}, std::pair{Vector2{66, 79}, 4.0f},
              std::pair{Vector2{88, 57}, 3.5f}}) {
            p.Fill(P::Circle(centre, radius), CheeseHole);
        }
    }));
    sprites.push_back(Paint("SoundOn", [](SpritePainter& p) {
        Icon(p, Union({Speaker(), RightArc(16, 7), RightArc(32, 7)}));
    }));
    sprites.push_back(Paint("SoundOff", [](SpritePainter& p) {
        Icon(p, Union({Speaker(), P::Segment({76, 48}, {106, 80}, 9),
                       P::Segment({76, 80}, {106, 48}, 9)}));
    }));
    sprites.push_back(Paint("Ranking", [](SpritePainter& p) {
        Icon(p,
             Union({P::RoundedRect({18, 62}, {46, 106}, 3), P::RoundedRect({50, 34}, {78, 106}, 3),
                    P::RoundedRect({82, 50}, {110, 106}, 3)}));
        p.Fill(P::Polygon({{64, 14}, {70, 26}, {58, 26}}), Gold);
    }));
    sprites.push_back(Paint("Privacy", [](SpritePainter& p) {
        const P::Shape shield =
            Union({P::Polygon({{24, 24}, {104, 24}, {104, 64}, {64, 112}, {24, 64}}),
                   P::Circle({64, 30}, 6)});
        const P::Shape keyhole =
            Union({P::Circle({64, 56}, 11), P::Polygon({{58, 60}, {70, 60}, {74, 88}, {54, 88}})});
        // The keyhole is cut from the silhouette before Icon sees it, so the background shows
        // through instead of a painted hole.
        Icon(p, P::Minus(shield, keyhole));
    }));
    sprites.push_back(Paint("Back", [](SpritePainter& p) {
        Icon(p, Arrow({104, 64}, {22, 64}, 16));
    }));
    sprites.push_back(Paint("Quit", [](SpritePainter& p) {
        // The triangle opens upwards from the centre and cuts a gap in the ring. At the ring's
        // middle radius, 38 above the centre, the gap is 2 * 24 * 38 / 64 = 28.5 pixels wide,
        // enough room around the 11-pixel stroke.
        const P::Shape ring =
            P::Minus(P::Ring(Centre, 38, 11), P::Polygon({{64, 64}, {40, 0}, {88, 0}}));
        Icon(p, Union({ring, P::Segment({64, 18}, {64, 62}, 11)}));
    }));
    sprites.push_back(Paint("Snap", [](SpritePainter& p) {
        // The trap's bar swung shut over its board, with the snap's sparks above.
        p.Fill(P::Intersect(P::Ring({64, 80}, 36, 7),
                            P::Polygon({{0, 0}, {128, 0}, {128, 80}, {0, 80}})),
               {0.78f, 0.8f, 0.84f});
        p.Fill(P::RoundedRect({14, 78}, {114, 104}, 5), {0.55f, 0.36f, 0.2f});
        for (float x : {34.0f, 64.0f, 94.0f}) {
            // The sparks fan out from the middle: the one at x 34 ends at 26.5, the one at 64
            // stands upright and the one at 94 ends at 101.5.
            p.Fill(P::Segment({x, 30}, {x + (x - 64) * 0.25f, 14}, 5), {1, 0.9f, 0.3f});
        }
    }));
    sprites.push_back(Paint("TimeOut", [](SpritePainter& p) {
        // The ring's outer edge reaches up to y 21, just under the button's lower edge at 22, so
        // the two join.
        Icon(p, Union({P::Ring({64, 68}, 42, 10), P::Segment({64, 68}, {64, 42}, 8),
                       P::Segment({64, 68}, {84, 78}, 8), P::RoundedRect({56, 10}, {72, 22}, 3)}));
    }));
    // The marks of a level session: passed, failed, still in progress; and the goal.
    sprites.push_back(Paint("Check", [](SpritePainter& p) {
        // Both strokes use the point (52, 92), where their round caps form a smooth corner.
        Icon(p, Union({P::Segment({26, 66}, {52, 92}, 14), P::Segment({52, 92}, {104, 36}, 14)}));
    }));
    sprites.push_back(Paint("Cross", [](SpritePainter& p) {
        Icon(p, Union({P::Segment({32, 32}, {96, 96}, 14), P::Segment({96, 32}, {32, 96}, 14)}));
    }));
    sprites.push_back(Paint("Hourglass", [](SpritePainter& p) {
        Icon(p, Union({P::RoundedRect({28, 14}, {100, 26}, 4),
                       P::RoundedRect({28, 102}, {100, 114}, 4),
                       P::Polygon({{36, 26}, {92, 26}, {64, 64}}),
                       P::Polygon({{64, 64}, {92, 102}, {36, 102}})}));
    }));
    sprites.push_back(Paint("Target", [](SpritePainter& p) {
        Icon(p, Union({P::Ring(Centre, 48, 9), P::Ring(Centre, 28, 9), P::Circle(Centre, 10)}));
    }));
    // A bump: an eight-pointed star with a hole, beside the hit bar.
    sprites.push_back(Paint("Bump", [](SpritePainter& p) {
        // A square and a diamond about the same centre. The square's corners lie 42 * 1.41 = 59.4
        // pixels out and the diamond's 60, so the eight points look equally long.
        const P::Shape star = Union({P::Polygon({{22, 22}, {106, 22}, {106, 106}, {22, 106}}),
                                     P::Polygon({{64, 4}, {124, 64}, {64, 124}, {4, 64}})});
        Icon(p, P::Minus(star, P::Circle(Centre, 16)));
    }));
    // The mouse's head peeking up from below the picture's lower edge.
    sprites.push_back(Paint("MousePeak", [](SpritePainter& p) {
        const Color fur{0.62f, 0.6f, 0.64f};
        const Color pink{0.98f, 0.66f, 0.72f};
        const Color dark{0.12f, 0.1f, 0.12f};
        // The ears come before the head, which covers their lower inner parts.
        for (const float x : {30.0f, 98.0f}) {
            p.Fill(P::Circle({x, 46}, 24), fur);
            p.Fill(P::Circle({x, 46}, 15), pink);
        }
        // Reaches down to y 142, past the 128-pixel canvas, so the lower edge cuts off the chin.
        p.Fill(P::Circle({64, 96}, 46), fur);
        for (const float x : {48.0f, 80.0f}) {
            p.Fill(P::Circle({x, 84}, 8), dark);
            // Both glints are shifted the same way, not mirrored, as if lit from one side.
            p.Fill(P::Circle({x + 2, 81}, 2.5f), White);
        }
        p.Fill(P::Circle({64, 104}, 7), pink);
        // Mirrors the whiskers about x 64: the upper one runs from 52 to 24 on the left and from
        // 76 to 104 on the right.
        for (const float side : {-1.0f, 1.0f}) {
            p.Fill(P::Segment({64 + side * 12, 104}, {64 + side * 40, 98}, 1.5f), dark);
            p.Fill(P::Segment({64 + side * 12, 108}, {64 + side * 40, 112}, 1.5f), dark);
        }
    }));
    sprites.push_back(SwipeHint("SwipeLeft", {96, 64}, {20, 64}));
    sprites.push_back(SwipeHint("SwipeRight", {32, 64}, {108, 64}));
    // y grows downwards, so an upward swipe runs from 100 to 18.
    sprites.push_back(SwipeHint("SwipeUp", {64, 100}, {64, 18}));
    sprites.push_back(Paint(
        "RoundButton",
        [](SpritePainter& p) {
            // The shadow is the same disc 7 pixels lower, ending at y 189 within the 192-pixel
            // canvas. The white disc leaves a grey rim of 7 pixels.
            p.Fill(P::Circle({96, 101}, 88), {0, 0, 0, 0.3f});
            p.Fill(P::Circle({96, 94}, 88), {0.82f, 0.82f, 0.82f});
            p.Fill(P::Circle({96, 94}, 81), White);
        },
        192));
    sprites.push_back(Paint("PanelFrame",
                            [](SpritePainter& p) {
                                // The corner radius of 24 fits inside the border of 32, so
                                // stretching the middle of the 9-slice leaves the round corners
                                // alone. The non-zero border also makes main write the JSON file.
                                p.Fill(P::RoundedRect({0, 0}, {96, 96}, 24), {0.85f, 0.85f, 0.85f});
                                p.Fill(P::RoundedRect({5, 5}, {91, 91}, 19), White);
                            },
                            96, {32, 32, 32, 32}));
    sprites.push_back(Paint("ButtonFrame",
                            [](SpritePainter& p) {
                                // The face ends at y 90 and the shadow at 96, leaving 6 pixels of
                                // shadow below. The border of 40 holds the bottom corner whole: 30
                                // of radius plus those 6.
                                p.Fill(P::RoundedRect({0, 4}, {96, 96}, 30), {0, 0, 0, 0.3f});
                                p.Fill(P::RoundedRect({0, 0}, {96, 90}, 30), White);
                            },
                            96, {40, 40, 40, 40}));
    // The temporary list lives until the loop ends, so its pictures can be moved out instead of
    // copied.
    for (GeneratedSprite& poster : AdPosters::All()) {
        sprites.push_back(std::move(poster));
    }
    return sprites;
}

}  // namespace mm::tools
