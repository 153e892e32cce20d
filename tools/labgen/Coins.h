#pragma once

namespace mm::tools {

class ContentWriter;

// The four coins and a coin group of each of the four group classes.
class Coins {
public:
    static void Write(const ContentWriter& writer);
};

}  // namespace mm::tools
