#pragma once

namespace mm {

// Linear: no fog at FogStart, full fog at FogEnd. Exponential: 1 - e^(-density * distance).
enum class FogMode { Linear, Exponential };

}  // namespace mm
