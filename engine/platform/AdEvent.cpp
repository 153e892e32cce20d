/*
 * Maps each ad event to a string literal, so the returned view stays valid for the whole program.
 */
#include "engine/platform/AdEvent.h"

namespace mm {

std::string_view AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Opened:
            return "Opened";
        case AdEvent::Closed:
            return "Closed";
        case AdEvent::Loaded:
            return "Loaded";
        case AdEvent::LoadFailed:
            return "LoadFailed";
        case AdEvent::OpenFailed:
            return "OpenFailed";
        case AdEvent::Opening:
            return "Opening";
        case AdEvent::Reward:
            return "Reward";
        case AdEvent::Error:
            return "Error";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace mm
