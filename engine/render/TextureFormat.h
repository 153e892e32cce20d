#pragma once

namespace mm {

// How a texture stores its pixels. Alpha8 is one coverage byte per pixel (the glyph atlas);
// drawn, it reads as white with that alpha.
enum class TextureFormat { Rgba8, Alpha8 };

}  // namespace mm
