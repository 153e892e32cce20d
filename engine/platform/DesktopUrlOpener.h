#pragma once

#include <string>
#include <string_view>

#include "engine/platform/IUrlOpener.h"

namespace mm {

// Opens absolute http and https addresses with the desktop's opener ("xdg-open"), started
// directly (no shell) with the address as its single argument; the opener's end is waited for
// off the main thread. Any other address is refused with a warning. Logs name the address only
// by its scheme and host, never its path, query or credentials.
class DesktopUrlOpener final : public IUrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open");

    bool OpenUrl(const std::string& url) override;

    // An absolute http or https address with a host, and no white space or control character.
    static bool IsOpenable(std::string_view url);

private:
    std::string _program;
};

}  // namespace mm
