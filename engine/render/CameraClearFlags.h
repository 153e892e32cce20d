#pragma once

namespace mm {

// What a camera clears before it draws: colour and depth, depth only, or nothing (it draws
// over what the cameras before it left).
enum class CameraClearFlags { SolidColor, Depth, Nothing };

}  // namespace mm
