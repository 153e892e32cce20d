#pragma once

#include <string>

namespace mm {

// The readable form of a compiler symbol or type name ("N2mm4game5MouseE" gives
// "mm::game::Mouse"). A name that does not demangle comes back unchanged; null gives "".
std::string Demangle(const char* mangled);

}  // namespace mm
