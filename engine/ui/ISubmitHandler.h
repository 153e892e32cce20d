#pragma once

namespace mm {

// Told when the return key is pressed while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace mm
