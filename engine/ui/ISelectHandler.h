#pragma once

namespace mm {

// Told when the object becomes the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

}  // namespace mm
