#pragma once

namespace mm {
class AssetStore;
}  // namespace mm

namespace mm::game {

// The development build's tools, over every scene: the frame-time display with the quality
// buttons (F3), the sign-in test screen (F4), screenshots of the main camera (F12), the key-code
// logger and the debug text line. The normal game has none of them.
class DevelopmentTools {
public:
    static constexpr const char* TemplateName = "Models/Development/DevelopmentTools";

    DevelopmentTools() = delete;

    // Makes the tools from their template and keeps them across scene loads; a template that
    // cannot be read is logged and the game goes on without them.
    static void Install(AssetStore& assets);
};

}  // namespace mm::game
