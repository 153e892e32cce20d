/*
 * Rethrows the exception being handled to recover its type before logging it; when none is being
 * handled, the bare throw ends in std::terminate.
 */
#include "engine/core/LogCurrentException.h"

#include <exception>

#include "engine/core/Log.h"

namespace mm {

void LogCurrentException(std::string_view context) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::Exception(std::string_view("unknown exception"), context);
    }
}

}  // namespace mm
