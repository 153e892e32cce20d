#pragma once

namespace mm {

enum class FontWeight { Regular, Bold };

}  // namespace mm
