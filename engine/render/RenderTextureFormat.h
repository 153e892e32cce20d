#pragma once

namespace mm {

// How a render texture stores colour: 8 bits a channel (0..1), or half floats that keep
// brightness above 1 (a camera that draws in high dynamic range, so that bloom can tell what is
// brighter than white). A backend that cannot draw into half floats uses 8 bits.
enum class RenderTextureFormat { Rgba8, RgbaHalf };

}  // namespace mm
