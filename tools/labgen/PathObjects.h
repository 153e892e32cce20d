#pragma once

namespace mm::tools {

class ContentWriter;

// The obstacles of both stages, the mouse trap with its hammer and its animation, each with
// colliders that follow its shape.
class PathObjects {
public:
    static void Write(const ContentWriter& writer);
};

}  // namespace mm::tools
