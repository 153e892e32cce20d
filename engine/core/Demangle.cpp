/*
 * Makes compiler type and symbol names readable through the C++ ABI's demangler.
 */
#include "engine/core/Demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace mm {

std::string Demangle(const char* mangled) {
    if (mangled == nullptr) {
        return {};
    }
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get())
                                               : std::string(mangled);
}

}  // namespace mm
