#pragma once

#include <string>
#include <string_view>

#include "game/application/UserDataDal.h"

namespace mm::game {

// The XML form of the saved records, byte for byte as the platform's serializer writes it:
//
//   <?xml version="1.0"?>
//   <UserDataDal xmlns:xsd="..." xmlns:xsi="...">
//     <Hs>1234</Hs>
//     <C>2</C>
//     <S>
//       <StageDal>
//         <Name>Forrest</Name>
//         <Ls>
//           <int>0</int>
//         </Ls>
//       </StageDal>
//     </S>
//   </UserDataDal>
//
// Reading accepts what that serializer accepts: a byte-order mark, any indentation and line
// breaks, unknown elements and attributes (skipped), missing elements (defaults), elements in
// any order, white space around numbers, a repeated value (the first counts), repeated lists
// (joined) and nil lists (empty).
class XmlSerializer {
public:
    XmlSerializer() = delete;

    // Throws std::invalid_argument for a stage name that XML cannot carry.
    [[nodiscard]] static std::string Serialize(const UserDataDal& record);

    // Throws std::runtime_error, naming the fault, for text that is not such a document: not
    // well-formed, another root, a nil record or stage, a number that is empty, malformed or
    // beyond 32 bits.
    template <class T>
    [[nodiscard]] static T Deserialize(std::string_view xml);
};

template <>
UserDataDal XmlSerializer::Deserialize<UserDataDal>(std::string_view xml);

}  // namespace mm::game
