#pragma once

namespace mm {

// How a pass of an image-effect shader writes into its destination: over what is there, or
// added to it (the up-sampling passes of a blur pyramid).
enum class ShaderBlend { Replace, Additive };

}  // namespace mm
