#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mm {
class ObjectTemplate;
}

namespace mm::game {

// The object template of a name, as the template store hands it out; null (or an exception) for
// a name it does not know.
using TemplateLookup = std::function<std::shared_ptr<const ObjectTemplate>(const std::string&)>;

}  // namespace mm::game
