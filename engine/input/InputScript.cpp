/*
 * Turns script text into two lists, timed events and cues. Parse takes the text line by line, cuts
 * off comments, checks the time and passes the rest to one ScriptState, which lives for the whole
 * parse because it remembers which fingers and keys are down. Words are read through a LineReader,
 * whose Fail throws with the source and line number, so the first mistake ends the parse and no
 * partial script is returned. A cue is tied to the events by the number of them added before it.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/RegularFile.h"
#include "engine/input/InputScriptError.h"

namespace mm {

namespace {

// A script may use finger 31 itself, as long as it is up where a tap-on stands.
constexpr int MaximumFinger = InputScript::TapFinger;

// The next line of `text` without its end, or none at the end of the text. Stops one byte after
// MaxLineBytes, so that an overlong line shows without being read to its end.
std::optional<std::string> NextLine(std::istream& text) {
    std::string line;
    int c = text.get();
    // Only an end met before any byte means no more lines; an empty line comes back as an empty
    // string, so line numbers stay right.
    if (c == std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = text.get()) {
        line.push_back(static_cast<char>(c));
        // The byte past the limit is kept on purpose: a size of 4097 is how Parse recognises an
        // overlong line.
        if (line.size() > InputScript::MaxLineBytes) {
            break;
        }
    }
    return line;
}

const std::map<std::string, Key>& KeyNames() {
    static const std::map<std::string, Key> names = [] {
        std::map<std::string, Key> table = {
            {"escape", Key::Escape},    {"back", Key::Escape},   {"left", Key::LeftArrow},
            {"right", Key::RightArrow}, {"up", Key::UpArrow},    {"down", Key::DownArrow},
            {"space", Key::Space},      {"return", Key::Return},
        };
        // Relies on F1 to F12 being consecutive in Key: f = 3 gives F1 + 2, which is F3.
        for (int f = 1; f <= 12; ++f) {
            table["f" + std::to_string(f)] = static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
        }
        return table;
    }();
    return names;
}

// One line of the script, read word by word; every complaint names the line.
class LineReader {
public:
    LineReader(const std::string& text, std::string where)
        : _words(text), _where(std::move(where)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw InputScriptError(_where + ": " + what);
    }

    // Skips blanks first, so trailing spaces count as the end; a word still to come stays unread.
    bool AtEnd() {
        _words >> std::ws;
        return _words.eof();
    }

    std::string Word(const char* what) {
        std::string word;
        if (!(_words >> word)) {
            Fail(std::string("missing ") + what);
        }
        return word;
    }

    // The whole word has to be the number: "12x" is refused, and so is "1.5" where an int is read,
    // since from_chars stops before the end of the word.
    template <class Number>
    Number Read(const char* what) {
        const std::string word = Word(what);
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail(std::string(what) + " must be a number, not \"" + word + "\"");
        }
        return value;
    }

    const std::string& Where() const { return _where; }

    void ExpectEnd() {
        if (!AtEnd()) {
            Fail("unexpected \"" + Word("") + "\" at the end of the line");
        }
    }

private:
    std::istringstream _words;
    std::string _where;
};

// Keeps what is down so that a script can only lift what it put down.
class ScriptState {
public:
    explicit ScriptState(InputScript& script) : _script(script) {}

    // Reads the action and its arguments after the time has been taken off the line. Events of one
    // line share that time and keep the order in which they are added.
    void ReadLine(LineReader& line, double time) {
        _time = time;
        const std::string action = line.Word("action");
        if (action == "down" || action == "move") {
            const int finger = Finger(line);
            const Vector2 position = Position(line);
            action == "down" ? Down(line, finger, position) : Move(line, finger, position);
        } else if (action == "up" || action == "cancel") {
            const int finger = Finger(line);
            // "2 up 3 40 50" adds a move of finger 3 to (40, 50) and then its lift there, both at
            // 2 s. The move has to come first, because Lift uses the stored position.
            if (action == "up" && !line.AtEnd()) {
                Move(line, finger, Position(line));
            }
            Lift(line, finger,
                 action == "up" ? InputEvent::Kind::PointerUp : InputEvent::Kind::PointerCancel);
        } else if (action == "tap") {
            const Vector2 position = Position(line);
            Down(line, 0, position);
            Lift(line, 0, InputEvent::Kind::PointerUp);
        } else if (action == "press" || action == "release" || action == "key") {
            const Key key = KeyName(line);
            // "key" passes both tests and gives a KeyDown followed by a KeyUp, "press" only the
            // first and "release" only the second.
            if (action != "release") {
                SetKey(line, key, true);
            }
            if (action != "press") {
                SetKey(line, key, false);
            }
        } else if (action == "wait" || action == "tap-on") {
            Wait(line, action == "wait" ? ScriptCue::Action::WaitShown : ScriptCue::Action::Tap);
        } else if (action == "quit") {
            AddCue(line, ScriptCue::Action::Quit, "", 0);
        } else {
            line.Fail("unknown action \"" + action +
                      "\" (down, move, up, cancel, tap, press, release, key, wait, tap-on, quit)");
        }
        // Leftover words are an error: "1 tap 5 6 7" fails on "7".
        line.ExpectEnd();
    }

private:
    static int Finger(LineReader& line) {
        const int finger = line.Read<int>("finger");
        if (finger < 0 || finger > MaximumFinger) {
            line.Fail("finger must be from 0 to " + std::to_string(MaximumFinger));
        }
        return finger;
    }

    static Vector2 Position(LineReader& line) {
        const float x = line.Read<float>("x");
        const float y = line.Read<float>("y");
        return {x, y};
    }

    static Key KeyName(LineReader& line) {
        const std::string name = line.Word("key");
        const auto found = KeyNames().find(name);
        if (found == KeyNames().end()) {
            line.Fail("unknown key \"" + name + "\"");
        }
        return found->second;
    }

    void Wait(LineReader& line, ScriptCue::Action what) {
        std::string target = line.Word("name");
        const double timeout =
            line.AtEnd() ? InputScript::DefaultTimeout : line.Read<double>("timeout");
        // Written as a negated comparison so that NaN, which from_chars accepts, is refused along
        // with 0 and negative values.
        if (!(timeout > 0) || !std::isfinite(timeout)) {
            line.Fail("timeout must be a number of seconds above 0");
        }
        // The tap would put down a finger that the script already holds.
        if (what == ScriptCue::Action::Tap && _positions.count(InputScript::TapFinger) != 0) {
            line.Fail("finger " + std::to_string(InputScript::TapFinger) +
                      " is down, and tap-on taps with it");
        }
        AddCue(line, what, std::move(target), timeout);
    }

    void AddCue(const LineReader& line, ScriptCue::Action what, std::string target,
                double timeout) {
        // The event count so far is the index of the next event to be added: after three events
        // the cue stores 3, and events 0 to 2 come before it.
        _script.Cues.push_back(
            {_time, what, std::move(target), timeout, _script.Events.size(), line.Where()});
    }

    void Down(LineReader& line, int finger, Vector2 position) {
        // emplace leaves an existing entry alone and reports it, so a second down without a lift
        // is caught here.
        if (!_positions.emplace(finger, position).second) {
            line.Fail("finger " + std::to_string(finger) + " is already down");
        }
        Add(InputEvent::Pointer(InputEvent::Kind::PointerDown, finger, position));
    }

    void Move(LineReader& line, int finger, Vector2 position) {
        // Writes through the reference into the map, so a later up or cancel without coordinates
        // happens at this spot.
        FingerPosition(line, finger) = position;
        Add(InputEvent::Pointer(InputEvent::Kind::PointerMove, finger, position));
    }

    void Lift(LineReader& line, int finger, InputEvent::Kind kind) {
        // Copied before the erase, which would leave a reference into the map dangling.
        const Vector2 position = FingerPosition(line, finger);
        _positions.erase(finger);
        Add(InputEvent::Pointer(kind, finger, position));
    }

    Vector2& FingerPosition(LineReader& line, int finger) {
        const auto found = _positions.find(finger);
        if (found == _positions.end()) {
            line.Fail("finger " + std::to_string(finger) + " is not down");
        }
        return found->second;
    }

    void SetKey(LineReader& line, Key key, bool down) {
        // insert and erase both test and update the set: pressing a held key or releasing one that
        // is up changes nothing and fails.
        if (down ? !_keysDown.insert(key).second : _keysDown.erase(key) == 0) {
            line.Fail(std::string("the key is ") + (down ? "already pressed" : "not pressed"));
        }
        Add(InputEvent::KeyEvent(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key));
    }

    void Add(const InputEvent& event) { _script.Events.push_back({_time, event}); }

    // Filled in place, so the script must outlive this state; Parse declares it first.
    InputScript& _script;
    std::map<int, Vector2> _positions;
    std::set<Key> _keysDown;
    double _time = 0;
};

}  // namespace

InputScript InputScript::Parse(std::istream& text, const std::string& source) {
    InputScript script;
    ScriptState state(script);
    // Starting from 0 also refuses negative times.
    double previous = 0;
    for (int number = 1;; ++number) {
        const std::optional<std::string> content = NextLine(text);
        if (!content) {
            break;
        }
        // Without a "#", find gives npos and substr takes the whole line. The reader is built
        // before the length check because Fail needs its line number.
        LineReader line(content->substr(0, content->find('#')),
                        source + ":" + std::to_string(number));
        // Measures the line before the comment is cut, so an overlong comment is refused too.
        if (content->size() > MaxLineBytes) {
            line.Fail("the line is longer than " + std::to_string(MaxLineBytes) + " bytes");
        }
        if (line.AtEnd()) {
            continue;
        }
        const double time = line.Read<double>("time");
        // Equal times pass and keep the order of their lines; the negated form also refuses NaN.
        if (!(time >= previous)) {
            line.Fail("time " + std::to_string(time) + " goes back before " +
                      std::to_string(previous));
        }
        previous = time;
        state.ReadLine(line, time);
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::istringstream text;
    try {
        text.str(RegularFile::Read(file, MaxFileBytes));
    } catch (const RegularFile::Refused& e) {
        // Callers get a refused file as the same error type as a bad line.
        throw InputScriptError(e.what());
    }
    return Parse(text, file.string());
}

}  // namespace mm
