/*
 * Composes three pictures from flat shapes, painted back to front, so the order of the calls is
 * what decides which thing hides another. Small helpers draw the recurring figures (mouse, coin,
 * sparkle, wedge) at a given place and size, and the poster functions arrange them on a
 * background. The two tall posters share a frame with coloured bands above and below a white-edged
 * window. The finished sprites carry no border and go to the caller by value.
 */
#include "tools/spritegen/AdPosters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/spritegen/SpritePainter.h"

namespace mm::tools {

namespace {

using P = SpritePainter;

const Color Outline{0.17f, 0.17f, 0.2f};
const Color Fur{0.56f, 0.58f, 0.61f};
const Color Belly{0.77f, 0.78f, 0.81f};
const Color Pink{0.95f, 0.72f, 0.75f};
const Color Nose{0.89f, 0.43f, 0.53f};
const Color Eye{0.1f, 0.1f, 0.1f};
const Color White = Color::white();
const Color Gold{0.96f, 0.72f, 0.16f};
const Color GoldDark{0.72f, 0.45f, 0.07f};
const Color Cheese{1.0f, 0.86f, 0.35f};
const Color CheeseHole{0.88f, 0.64f, 0.18f};
const Color Hedge{0.16f, 0.42f, 0.2f};
const Color HedgeDark{0.1f, 0.3f, 0.14f};
const Color Grass{0.42f, 0.66f, 0.28f};
const Color Path{0.86f, 0.76f, 0.55f};
const Color Night{0.12f, 0.2f, 0.33f};
const Color Plum{0.27f, 0.17f, 0.38f};

// Squeezes the plane so that the ellipse becomes a unit circle, then scales the result back by the
// smaller radius. This is exact for a circle but too short along the longer axis: with radii 70
// and 45, a point 7 pixels beyond the long end gives 0.1 * 45 = 4.5. Soft edges and outlines
// therefore come out somewhat wider at the long ends.
P::Shape Ellipse(Vector2 centre, float rx, float ry) {
    return [=](Vector2 p) {
        const Vector2 d{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
        return (std::sqrt(d.x * d.x + d.y * d.y) - 1) * std::min(rx, ry);
    };
}

// Lowering the signed distance by `by` moves the edge outwards by that much where the distance is
// exact.
P::Shape Grown(P::Shape shape, float by) {
    return [shape = std::move(shape), by](Vector2 p) { return shape(p) - by; };
}

// A shape with a dark outline, cartoon style.
void Inked(SpritePainter& painter, const P::Shape& shape, const Color& colour, float ink) {
    // The larger dark shape has to go first; the coloured one then covers it except for the rim.
    painter.Fill(Grown(shape, ink), Outline);
    painter.Fill(shape, colour);
}

// The mouse running to the right, its body's centre at `at`, `scale` times 200 × 140 pixels.
void Mouse(SpritePainter& painter, Vector2 at, float scale) {
    // Maps the drawing's own coordinates, measured from the body's centre with y down, into the
    // picture. At (150, 430) and scale 0.8, q(50, -10) is (190, 422).
    const auto q = [at, scale](float x, float y) { return at + Vector2{x, y} * scale; };
    const float ink = 3 * scale;
    const Vector2 tail[] = {q(-66, 6), q(-100, -6), q(-122, -30), q(-118, -60)};
    // The dark strokes for the whole tail come before the pink ones. Outlining segment by segment
    // would leave dark caps across the joints. Widths 11 and 6 leave 2.5 units of outline on
    // either side.
    for (int i = 0; i + 1 < 4; ++i) {
        painter.Fill(P::Segment(tail[i], tail[i + 1], 11 * scale), Outline);
    }
    for (int i = 0; i + 1 < 4; ++i) {
        painter.Fill(P::Segment(tail[i], tail[i + 1], 6 * scale), Pink);
    }
    // This foot is painted before the body, which hides its upper part; the other foot comes after
    // the body and stands in front of it. In the same way the head later covers the lower part of
    // the ear.
    Inked(painter, Ellipse(q(-34, 40), 20 * scale, 9 * scale), Pink, ink);
    Inked(painter, Ellipse(q(0, 0), 70 * scale, 45 * scale), Fur, ink);
    painter.Fill(Ellipse(q(12, 16), 48 * scale, 24 * scale), Belly);
    Inked(painter, Ellipse(q(44, 44), 18 * scale, 8 * scale), Pink, ink);
    Inked(painter, P::Circle(q(48, -64), 30 * scale), Fur, ink);
    painter.Fill(P::Circle(q(48, -64), 19 * scale), Pink);
    Inked(painter, P::Circle(q(70, -24), 38 * scale), Fur, ink);
    Inked(painter, Ellipse(q(104, -14), 26 * scale, 18 * scale), Fur, ink);
    painter.Fill(P::Circle(q(84, -34), 8 * scale), Eye);
    painter.Fill(P::Circle(q(86.5f, -36.5f), 3 * scale), White);
    // A thinner outline, 1.8 units instead of 3, keeps the small nose from looking mostly dark.
    Inked(painter, P::Circle(q(129, -17), 7 * scale), Nose, ink * 0.6f);
    for (const auto& [from, to] :
         {std::pair{q(114, -10), q(150, -22)}, std::pair{q(114, -6), q(153, -5)},
          std::pair{q(112, -2), q(146, 11)}}) {
        painter.Fill(P::Segment(from, to, 2 * scale), Outline);
    }
}

// A gold coin with a cheese wedge on it.
void Coin(SpritePainter& painter, Vector2 centre, float radius) {
    painter.Fill(P::Circle(centre, radius), GoldDark);
    // The gold disc leaves a dark rim of 14% of the radius, about 3 pixels on a coin of radius 22.
    painter.Fill(P::Circle(centre, radius * 0.86f), Gold);
    const float r = radius * 0.5f;
    painter.Fill(P::Polygon({centre + Vector2{-r, r * 0.6f}, centre + Vector2{r, r * 0.6f},
                             centre + Vector2{r, -r * 0.6f}}),
                 Cheese);
}

// A four-pointed sparkle: two thin diamonds across each other.
void Sparkle(SpritePainter& painter, Vector2 centre, float size) {
    // Half the thickness of a diamond: a sparkle of size 14 reaches 14 pixels from its centre but
    // is under 8 wide.
    const float w = size * 0.28f;
    for (const auto& [along, across] :
         {std::pair{Vector2{0, size}, Vector2{w, 0}}, std::pair{Vector2{size, 0}, Vector2{0, w}}}) {
        painter.Fill(P::Polygon({centre - along, centre + across, centre + along, centre - across}),
                     Gold);
    }
}

// `tip` is the left end of the sloping top edge, and `size` the length of one unit. With tip (150,
// 300) and size 110 the wedge spans x 150 to 326 and y 239.5 to 349.5. The outline stays 3 pixels
// wide at any size.
void CheeseWedge(SpritePainter& painter, Vector2 tip, float size) {
    const auto q = [tip, size](float x, float y) { return tip + Vector2{x, y} * size; };
    Inked(painter, P::Polygon({q(0, 0), q(1.6f, -0.55f), q(1.6f, 0.45f), q(0, 0.45f)}), Cheese, 3);
    // A lighter strip along the slope, narrowing towards the right, sets the top off from the cut
    // face.
    painter.Fill(P::Polygon({q(0, 0), q(1.6f, -0.55f), q(1.6f, -0.35f), q(0, 0.1f)}),
                 {1.0f, 0.93f, 0.55f});
    for (const auto& [x, y, r] : {std::tuple{0.6f, 0.22f, 0.09f}, std::tuple{1.1f, 0.12f, 0.12f},
                                  std::tuple{1.35f, 0.33f, 0.07f}}) {
        painter.Fill(P::Circle(q(x, y), r * size), CheeseHole);
    }
}

constexpr int PosterWidth = 360;
constexpr int PosterHeight = 640;
// The bands left for the overlay's texts.
constexpr float TopBand = 150;
// The y where the lower band starts, so that band is 120 pixels high and the upper one 150.
constexpr float BottomBand = 520;

void Bands(SpritePainter& p, const Color& colour) {
    p.Fill(P::RoundedRect({0, 0}, {PosterWidth, PosterHeight}, 24), colour);
    // The scenes are painted 6 pixels inside this panel, which leaves a white border around them.
    p.Fill(P::RoundedRect({8, TopBand}, {PosterWidth - 8, BottomBand}, 16), White);
}

GeneratedSprite Interstitial() {
    SpritePainter p(PosterWidth, PosterHeight);
    Bands(p, Night);
    const P::Shape window =
        P::RoundedRect({14, TopBand + 6}, {PosterWidth - 14, BottomBand - 6}, 12);
    // Cuts scenery to the window. The hedges start at x -40 and 400 and the path runs down to y
    // 560, so without the cut they would paint over the white border and the lower band.
    const auto clipped = [&window](P::Shape shape) {
        return P::Intersect(std::move(shape), window);
    };
    // The corridor in perspective, towards a vanishing point above the middle.
    const Vector2 vanish{180, 250};
    // The sky reaches down to 260 while the grass starts at 250 and is painted over it, so no gap
    // shows at the horizon.
    p.Fill(clipped(P::RoundedRect({0, TopBand}, {PosterWidth, 260}, 0)), {0.62f, 0.8f, 0.93f});
    p.Fill(clipped(P::Polygon({{0, 560}, {0, 250}, {360, 250}, {360, 560}})), Grass);
    // The path narrows to the vanishing point, and the hedges close in towards it from both sides,
    // leaving a strip of grass between path and hedge.
    p.Fill(clipped(P::Polygon({vanish, {330, 560}, {30, 560}})), Path);
    p.Fill(clipped(P::Polygon({{-40, 150}, {168, 238}, {168, 262}, {-40, 560}})), Hedge);
    p.Fill(clipped(P::Polygon({{400, 150}, {192, 238}, {192, 262}, {400, 560}})), Hedge);
    for (float y : {200.0f, 300.0f, 420.0f}) {
        // Runs from 0 at y 150 to 1 at y 560, the hedges' outer extent. Tufts lower down are
        // larger and further out: y 200 gives t 0.12, x 72.7 and radius 19.7; y 420 gives t 0.66,
        // x 40.5 and radius 27.2. The second circle mirrors the first about x 180.
        const float t = (y - 150) / 410;
        p.Fill(clipped(P::Circle({60 - 60 * t + 20, y}, 18 + 14 * t)), HedgeDark);
        p.Fill(clipped(P::Circle({300 + 60 * t - 20, y}, 18 + 14 * t)), HedgeDark);
    }
    // Cheese coins along the path, nearer ones bigger.
    for (const auto& [x, y, r] :
         {std::tuple{180.0f, 262.0f, 5.0f}, std::tuple{183.0f, 280.0f, 8.0f},
          std::tuple{188.0f, 306.0f, 12.0f}, std::tuple{196.0f, 344.0f, 17.0f}}) {
        Coin(p, {x, y}, r);
    }
    // Goes after the coins: the ear reaches up to about y 352 and must cover the nearest coin,
    // which reaches down to 361.
    Mouse(p, {150, 430}, 0.8f);
    // The empty border equals Vector4{}, so spritegen's main writes no JSON beside the picture.
    return {"AdInterstitial", p.Image(), {}};
}

GeneratedSprite Rewarded() {
    SpritePainter p(PosterWidth, PosterHeight);
    Bands(p, Plum);
    p.Fill(P::RoundedRect({14, TopBand + 6}, {PosterWidth - 14, BottomBand - 6}, 12),
           {1.0f, 0.95f, 0.8f});
    // A flat ellipse as the ground, painted before the things that stand on it.
    p.Fill(Ellipse({180, 470}, 170, 30), {0.93f, 0.84f, 0.62f});
    CheeseWedge(p, {150, 300}, 110);
    for (const auto& [x, y] :
         {std::pair{60.0f, 480.0f}, std::pair{100.0f, 486.0f}, std::pair{80.0f, 456.0f},
          std::pair{300.0f, 484.0f}, std::pair{270.0f, 470.0f}, std::pair{320.0f, 456.0f}}) {
        Coin(p, {x, y}, 22);
    }
    // The mouse overlaps the left part of the wedge, so it has to follow it.
    Mouse(p, {110, 400}, 0.62f);
    for (const auto& [x, y, s] :
         {std::tuple{60.0f, 190.0f, 14.0f}, std::tuple{300.0f, 210.0f, 18.0f},
          std::tuple{250.0f, 180.0f, 9.0f}, std::tuple{40.0f, 300.0f, 10.0f}}) {
        Sparkle(p, {x, y}, s);
    }
    return {"AdRewarded", p.Image(), {}};
}

GeneratedSprite Banner() {
    SpritePainter p(640, 100);
    p.Fill(P::RoundedRect({0, 0}, {640, 100}, 14), Night);
    p.Fill(P::Circle({52, 50}, 42), {0.62f, 0.8f, 0.93f});
    Mouse(p, {40, 64}, 0.3f);
    Coin(p, {92, 78}, 12);
    // The radius is half of the 52-pixel height, which turns the ends into half circles.
    p.Fill(P::RoundedRect({500, 24}, {624, 76}, 26), Gold);
    return {"AdBanner", p.Image(), {}};
}

}  // namespace

std::vector<GeneratedSprite> AdPosters::All() {
    return {Banner(), Interstitial(), Rewarded()};
}

}  // namespace mm::tools
