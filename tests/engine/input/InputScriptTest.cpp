/*
 * Checks how a text script of timed actions becomes input events and cues, and how bad scripts are
 * refused. Most tests parse from a string, so the line rules are tried without touching the disk;
 * the last one goes through Load with real paths. Valid scripts are compared field by field with
 * expected tuples. Faulty ones must throw InputScriptError with a message that starts with the
 * source name and, for faults in a line, its number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptError.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestFifo.h"

namespace mm {
namespace {

// No file is opened here: "drag.txt" is just the name that Parse puts in front of its error
// messages and into the Where of a cue.
InputScript ParseScript(const std::string& text) {
    std::istringstream stream(text);
    return InputScript::Parse(stream, "drag.txt");
}

std::vector<TimedInputEvent> Parse(const std::string& text) {
    return ParseScript(text).Events;
}

TEST(InputScriptTest, ReadsEveryActionWithItsTime) {
    const auto events = Parse(
        "# a comment line\n"
        "\n"
        "0 down 2 1.5 -3\n"
        "0.5 up 2            # lifted where it was\n"
        "1 tap 5 6\n"
        "2 key f11\n"
        "2 press back\n");
    using K = InputEvent::Kind;
    // An up without coordinates takes the finger's last position, so finger 2 lifts at (1.5, -3).
    // A tap becomes a down and an up of finger 0 at the same time and place.
    const std::vector<std::tuple<double, K, int, Vector2>> pointer = {
        {0.0, K::PointerDown, 2, {1.5f, -3}},
        {0.5, K::PointerUp, 2, {1.5f, -3}},
        {1.0, K::PointerDown, 0, {5, 6}},
        {1.0, K::PointerUp, 0, {5, 6}},
    };
    // Five lines give seven events: down and up one each, tap and key two each, press one. The
    // assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(events.size(), 7u);
    for (std::size_t i = 0; i < pointer.size(); ++i) {
        const auto& [time, kind, finger, position] = pointer[i];
        EXPECT_EQ(events[i].Time, time);
        EXPECT_EQ(events[i].Event.Type, kind);
        EXPECT_EQ(events[i].Event.Finger, finger);
        EXPECT_EQ(events[i].Event.Position, position);
    }
    EXPECT_EQ(events[4].Event.Type, K::KeyDown);
    EXPECT_EQ(events[4].Event.KeyCode, Key::F11);
    EXPECT_EQ(events[5].Event.Type, K::KeyUp);
    // A press gives only the key down, and "back" is another name for Escape.
    EXPECT_EQ(events[6].Event.KeyCode, Key::Escape);
}

// The cues sit between the events, where their lines do.
TEST(InputScriptTest, ReadsTheCuesBetweenTheEvents) {
    const InputScript script = ParseScript(
        "0 tap 1 1\n"
        "0.5 tap-on Levels/1       # waits the default time\n"
        "1 key space\n"
        "2 wait Help 2.5\n"
        "3 quit\n");
    using A = ScriptCue::Action;
    // The fifth value counts the events that come before the cue. The tap gives two, so tap-on has
    // 2; the key adds two more, so wait has 4; wait itself adds no event, so quit has 4 as well.
    const std::vector<std::tuple<double, A, std::string, double, std::size_t, std::string>>
        expected = {
            {0.5, A::Tap, "Levels/1", InputScript::DefaultTimeout, 2, "drag.txt:2"},
            {2.0, A::WaitShown, "Help", 2.5, 4, "drag.txt:4"},
            {3.0, A::Quit, "", 0, 4, "drag.txt:5"},
        };
    EXPECT_EQ(script.Events.size(), 4u);
    ASSERT_EQ(script.Cues.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ScriptCue& cue = script.Cues[i];
        // Ties the fields into one tuple of references, in the order of the expected tuple, so
        // that a single comparison covers the whole cue.
        EXPECT_EQ(
            std::tie(cue.Time, cue.What, cue.Target, cue.Timeout, cue.FirstEventAfter, cue.Where),
            expected[i]);
    }
}

TEST(InputScriptTest, ErrorsNameTheFileTheLineAndTheFault) {
    // Several faults depend on earlier lines: time may not go backwards, a finger may not go down
    // twice, and move or release needs something that is down. "inf" reads as a number but is
    // refused as a timeout.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0 down 0 1 2\nx down 0 1 2\n", "drag.txt:2: time must be a number, not \"x\""},
        {"1 tap 1 1\n0.5 tap 1 1\n", "drag.txt:2: time 0.500000 goes back before 1.000000"},
        {"0 jump\n", "drag.txt:1: unknown action \"jump\""},
        {"0 down 0 1\n", "drag.txt:1: missing y"},
        {"0 down 0 1 2 3\n", "drag.txt:1: unexpected \"3\" at the end of the line"},
        {"0 down 32 1 2\n", "drag.txt:1: finger must be from 0 to 31"},
        {"0 down 0 1 2\n0 down 0 1 2\n", "drag.txt:2: finger 0 is already down"},
        {"\n\n0 move 1 1 2\n", "drag.txt:3: finger 1 is not down"},
        {"0 release space\n", "drag.txt:1: the key is not pressed"},
        {"0 press menu\n", "drag.txt:1: unknown key \"menu\""},
        {"0 wait\n", "drag.txt:1: missing name"},
        {"0 tap-on Play soon\n", "drag.txt:1: timeout must be a number, not \"soon\""},
        {"0 wait Play 0\n", "drag.txt:1: timeout must be a number of seconds above 0"},
        {"0 wait Play inf\n", "drag.txt:1: timeout must be a number of seconds above 0"},
        {"0 down 31 1 1\n1 tap-on Play\n",
         "drag.txt:2: finger 31 is down, and tap-on taps with it"},
        {"0 quit now\n", "drag.txt:1: unexpected \"now\" at the end of the line"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Parse(text);
            ADD_FAILURE() << "no error for: " << text;
        } catch (const InputScriptError& e) {
            // Compares only as much of the message as the case spells out, so text may follow it.
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << text;
        }
    }
}

TEST(InputScriptTest, ALineOverTheLimitIsRefusedWithoutReadingItToTheEnd) {
    // "0 tap 1 1" is 9 bytes, so the padding makes a line of exactly the limit, which must still
    // be accepted. Together with the second tap that gives 4 events.
    const std::string longest = "0 tap 1 1" + std::string(InputScript::MaxLineBytes - 9, ' ');
    EXPECT_EQ(Parse(longest + "\n1 tap 2 2").size(), 4u);
    // The first text has no newline at all, and the second shows that a comment line counts
    // towards the limit too.
    for (const std::string& text :
         {"0 tap 1 1" + std::string(InputScript::MaxLineBytes, ' '),
          "# " + std::string(InputScript::MaxLineBytes, 'x') + "\n0 tap 1 1\n"}) {
        try {
            Parse(text);
            ADD_FAILURE() << "no error for a line of " << text.size() << " bytes";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), "drag.txt:1: the line is longer than 4096 bytes");
        }
    }
}

// Refused at once, naming the file: a directory is no empty script, and a device or a FIFO
// would be read for ever or wait for ever.
TEST(InputScriptTest, OnlyARegularFileIsLoaded) {
    // Declared before the FIFO inside it, so it is destroyed after it.
    const test::TemporaryDirectory directory;
    const test::TestFifo fifo(directory.Path() / "fifo.txt");
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {directory.Path() / "missing.txt", "cannot be opened: No such file or directory"},
        {directory.Path(), "not a regular file but a directory"},
        {"/dev/zero", "not a regular file but a device"},
        {fifo.Path(), "not a regular file but a FIFO"},
    };
    for (const auto& c : cases) {
        try {
            InputScript::Load(c.path);
            ADD_FAILURE() << c.path << " was loaded";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.path.string() + ": " + c.reason) << e.what();
        }
    }
}

}  // namespace
}  // namespace mm
