/*
 * Tags each log message so that subscribers can tell the kinds apart.
 */
#pragma once

namespace mm {

enum class LogKind { Info, Warning, Assert, Error, Exception };

}  // namespace mm
