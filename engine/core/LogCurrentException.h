#pragma once

#include <string_view>

namespace mm {

// Logs the exception being handled as an exception of the engine log. Call it only inside a
// catch block: hooks, tasks and listeners that throw end up here, and the frame loop goes on.
void LogCurrentException(std::string_view context);

}  // namespace mm
