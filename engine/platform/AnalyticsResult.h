#pragma once

namespace mm {

// The answer of the analytics service to one event.
enum class AnalyticsResult {
    Ok,
    NotInitialized,     // start-up has not run (postponed and not yet resumed)
    AnalyticsDisabled,  // collection is switched off
    TooManyItems,       // more parameters than an event may carry
    SizeLimitReached,   // the parameters' names and values are too long together
    InvalidData,        // an empty or overlong name, an empty parameter name, a NaN
    StorageFailed,      // the event could not be queued (logged)
};

}  // namespace mm
