#pragma once

namespace mm::game {

// A sine generator stepped once per physics step by a two-term recurrence: after Reset the
// samples are A × sin(n × ω × Δt) for n = 0, 1, 2, ..., Δt the physics step.
class SimpleOscillator {
public:
    // `omega` in radians per second. Made reset, so the first sample is 0.
    SimpleOscillator(float omega, float amplitude);

    // cos(ω × Δt) and ω × Δt.
    float C() const;
    float Omega() const;

    void Reset();
    float NextResponse();
    // A × sin(ω × t), outside the recurrence.
    float Response(float t) const;

private:
    float _y1 = 0;
    float _y2 = 0;
    float _omega;
    float _amplitude;
};

}  // namespace mm::game
