/*
 * Checks that TypeName gives a type's bare name, dropping namespaces and enclosing classes, and
 * does the same inside template arguments. The sample types cover global, nested and unnamed
 * namespaces, member types and templates with one and two parameters.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeName.h"

struct GlobalThing {};

namespace mm::game {
class AudioController {};
}  // namespace mm::game

namespace deep::er::still {
struct Deepest {};
}  // namespace deep::er::still

namespace mm::typenametest {

template <class T>
struct Box {};

template <class A, class B>
struct Pair {};

struct Outer {
    struct Inner {};
};

template <class T>
struct Holder {
    struct Inner {};
};

namespace {
struct Hidden {};
}  // namespace

// Evaluated by the compiler, so the build breaks if TypeName stops working in constant
// expressions.
static_assert(TypeName<game::AudioController>() == "AudioController");

TEST(TypeNameTest, GivesTheShortNameAlsoInsideTemplateArguments) {
    EXPECT_EQ(TypeName<game::AudioController>(), "AudioController");
    EXPECT_EQ(TypeName<deep::er::still::Deepest>(), "Deepest");
    EXPECT_EQ(TypeName<GlobalThing>(), "GlobalThing");
    EXPECT_EQ(TypeName<int>(), "int");
    EXPECT_EQ(TypeName<Outer::Inner>(), "Inner");
    EXPECT_EQ(TypeName<Holder<game::AudioController>::Inner>(), "Inner");
    EXPECT_EQ(TypeName<Hidden>(), "Hidden");
    EXPECT_EQ(TypeName<Box<game::AudioController>>(), "Box<AudioController>");
    EXPECT_EQ(TypeName<Box<Box<deep::er::still::Deepest>>>(), "Box<Box<Deepest>>");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((TypeName<Pair<game::AudioController, Outer::Inner>>()),
              "Pair<AudioController, Inner>");
}

}  // namespace mm::typenametest
