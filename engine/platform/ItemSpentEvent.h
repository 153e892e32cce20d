#pragma once

#include <string>

namespace mm {

enum class AcquisitionType { Soft, Premium };

// The standard item-spent event. Empty texts are left out of the event.
struct ItemSpentEvent {
    AcquisitionType currencyType = AcquisitionType::Soft;
    std::string transactionContext;
    float amount = 0.0f;
    std::string itemId;
    float balance = 0.0f;
    std::string itemType;
    std::string level;
    std::string transactionId;
};

}  // namespace mm
