#pragma once

namespace mm {

// The real-time source of the frame loop, in seconds from an arbitrary origin.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

}  // namespace mm
