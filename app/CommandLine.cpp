/*
 * Turns the argument list into an Options value through a table that maps each flag to whether it
 * takes a value and to the handler that stores it. ParseCommandLine finds the flag, gathers its
 * value and runs the handler, which passes numbers, sizes, names and output files through the
 * Parse functions before storing them. Bad input leaves as std::invalid_argument, with a text that
 * quotes what was typed. CheckScene stands apart from the table because it needs the list of
 * scenes, which the caller supplies.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/platform/DeviceLocale.h"
#include "engine/render/QualitySettings.h"
#include "game/application/BuiltInPresets.h"
#include "game/application/StoryDto.h"

namespace mm::app {

namespace {

// Accepts the text only if from_chars reads it to its very end: for an int, "12x", "", " 5" and
// "+5" are all refused, and so is a number too large for the type. The minimum is inclusive and is
// also named in the message, so it should be the real lower bound of the option.
template <class Number>
Number ParseNumber(const std::string& flag, const std::string& text, Number minimum) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || value < minimum) {
        throw std::invalid_argument(flag + " needs a number of at least " +
                                    std::to_string(minimum) + ", not \"" + text + "\"");
    }
    return value;
}

// Needs no minimum, as from_chars takes no minus sign for an unsigned type: "-1" fails at its
// first character, and 4294967296 fails as out of range.
std::uint32_t ParseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || last != end) {
        throw std::invalid_argument("--seed needs a whole number from 0 to 4294967295, not \"" +
                                    text + "\"");
    }
    return seed;
}

// "WxH", both at least 1.
void ParseSize(const std::string& flag, const std::string& text, Options& options) {
    // Splits at the first x: "540x960" gives 540 and 960. A second x, as in "540x960x2", stays in
    // the height's text, where ParseNumber refuses it, as it does an empty half such as "x960".
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw std::invalid_argument(flag + " needs a size as WxH, not \"" + text + "\"");
    }
    options.WindowWidth = ParseNumber<int>(flag, text.substr(0, x), 1);
    options.WindowHeight = ParseNumber<int>(flag, text.substr(x + 1), 1);
}

// Puts the separator before each name except the first, so there is none to cut off at the end; an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// The stage named or numbered `stage` in the built-in level story; the story the game plays is
// made from the same text, so its positions are the same.
std::size_t StageOf(const game::StoryDto& story, const std::string& stage) {
    // Collects "index name" pairs while searching, for the error message alone. The first stage
    // that matches by either index or name wins, so a stage 0 named "1" would be found before the
    // stage at index 1. The index is compared as text, so "01" is not taken for 1.
    std::vector<std::string> stages;
    for (std::size_t i = 0; i < story.stages.size(); ++i) {
        if (stage == std::to_string(i) || stage == story.stages[i].name) {
            return i;
        }
        stages.push_back(std::to_string(i) + " " + story.stages[i].name);
    }
    throw std::invalid_argument("--level: the level story has no stage \"" + stage + "\" (it has " +
                                Joined(stages) + ")");
}

// "STAGE:N": a stage (name or number) and a level number, both from 0.
LevelPosition ParseLevel(const std::string& text) {
    // The last colon divides the text, so a stage name may itself hold colons: "a:b:3" is level 3
    // of the stage "a:b". A colon in first place would leave the stage empty and is refused here;
    // an empty level number is refused by ParseNumber.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        throw std::invalid_argument("--level needs STAGE:N, not \"" + text + "\"");
    }
    // Read before the story, so that a malformed number is reported without parsing any JSON.
    const int level = ParseNumber<int>("--level", text.substr(colon + 1), 0);
    const auto story =
        nlohmann::json::parse(game::BuiltInPresets::LevelStoryText()).get<game::StoryDto>();
    const std::size_t stage = StageOf(story, text.substr(0, colon));
    const std::size_t levels = story.stages[stage].levels.size();
    // ParseNumber has ruled out negative numbers, so the cast keeps the value. In a stage of 10
    // levels, 9 is the last that passes.
    if (static_cast<std::size_t>(level) >= levels) {
        throw std::invalid_argument("--level: the stage \"" + story.stages[stage].name +
                                    "\" has no level " + std::to_string(level) + " (it has 0 to " +
                                    std::to_string(levels - 1) + ")");
    }
    return {static_cast<int>(stage), level};
}

// Checks the name against the keys of the presets' map and hands it back unchanged; the list of
// known names is put together only when the name is missing.
std::string ParseMilestone(const std::string& name) {
    const auto& milestones = game::BuiltInPresets::MilestoneTexts();
    if (!milestones.contains(name)) {
        std::vector<std::string> names;
        for (const auto& [known, text] : milestones) {
            names.push_back(known);
        }
        throw std::invalid_argument("--milestone: there is no milestone \"" + name +
                                    "\" (there are " + Joined(names) + ")");
    }
    return name;
}

// A file the game writes at the end must have its folder, or the run would be lost for nothing.
std::string ParseOutputFile(const std::string& flag, const std::string& file) {
    // A bare file name such as "end.png" has an empty parent path, which means the current
    // directory and passes. For "shots/end.png", "shots" must already be a directory. Only the
    // folder is looked at; the file is neither opened nor created here.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder)) {
        throw std::invalid_argument(flag + ": the folder \"" + folder.string() + "\" is not there");
    }
    return file;
}

// The parsed locale serves only as a check; the option keeps the text as it was typed.
std::string ParseLanguage(const std::string& text) {
    if (!DeviceLocale::Parse(text)) {
        throw std::invalid_argument("--lang needs a language code such as de or fr_FR, not \"" +
                                    text + "\"");
    }
    return text;
}

// A render quality level by name, any case; answered as the level spells it.
std::string ParseQuality(const std::string& text) {
    // Find answers with an index into Levels(), so the name returned is the table's own spelling
    // and later code need not deal with the user's upper or lower case.
    if (const std::optional<int> level = QualitySettings::Find(text)) {
        return std::string(QualitySettings::Levels()[*level].Name);
    }
    std::string names;
    for (const QualityLevel& level : QualitySettings::Levels()) {
        names += (names.empty() ? "" : ", ") + std::string(level.Name);
    }
    throw std::invalid_argument("--quality needs one of " + names + ", not \"" + text + "\"");
}

// --autoplay alone, or --autoplay=bot or =oracle.
void ParseAutoPlay(const std::string& player, Options& options) {
    // An empty player means the bare flag, because ParseCommandLine has already refused
    // "--autoplay=" with nothing after it.
    if (!player.empty() && player != "bot" && player != "oracle") {
        throw std::invalid_argument("--autoplay takes bot or oracle (--autoplay=oracle), not \"" +
                                    player + "\"");
    }
    options.AutoPlay = true;
    // Assigned on each use rather than only switched on, so the last flag decides:
    // "--autoplay=oracle --autoplay" ends with the bot.
    options.Oracle = player == "oracle";
}

// TakesValue makes the parser consume the next argument; InlineValue only permits "=". The two are
// independent: --autoplay has just the second, so in "--autoplay oracle" the word "oracle" is read
// as an option of its own and refused.
struct Flag {
    bool TakesValue;
    std::function<void(Options&, const std::string&)> Apply;
    // The flag stands alone or carries a value after "=" (--autoplay=oracle).
    bool InlineValue = false;
};

// Built once, on the first call. The handlers capture nothing and write only to the Options they
// are given, so the table can be shared between calls. A flag without a value gets an empty
// string, which its handler ignores, except for --autoplay. The help text in Usage is written by
// hand, so a flag added here needs its lines there too.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags = {
        {"--headless", {false, [](Options& o, const std::string&) { o.Headless = true; }}},
        {"--help", {false, [](Options& o, const std::string&) { o.Help = true; }}},
        {"--frames",
         {true,
          [](Options& o, const std::string& v) {
              // Zero is accepted, and differs from leaving the flag out, which leaves the optional
              // empty.
              o.Frames = ParseNumber<std::int64_t>("--frames", v, 0);
          }}},
        {"--seconds",
         {true,
          [](Options& o, const std::string& v) {
              o.Seconds = ParseNumber<double>("--seconds", v, 0.0);
          }}},
        {"--simulated-clock",
         {false, [](Options& o, const std::string&) { o.SimulatedClock = true; }}},
        {"--window", {true, [](Options& o, const std::string& v) { ParseSize("--window", v, o); }}},
        {"--quality",
         {true, [](Options& o, const std::string& v) { o.Quality = ParseQuality(v); }}},
        {"--screenshot",
         {true, [](Options& o,
                   const std::string& v) { o.Screenshot = ParseOutputFile("--screenshot", v); }}},
        {"--input-script", {true, [](Options& o, const std::string& v) { o.InputScript = v; }}},
        {"--assets", {true, [](Options& o, const std::string& v) { o.Assets = v; }}},
        {"--data-dir", {true, [](Options& o, const std::string& v) { o.DataDir = v; }}},
        {"--device-id", {true, [](Options& o, const std::string& v) { o.DeviceId = v; }}},
        {"--scene", {true, [](Options& o, const std::string& v) { o.Scene = v; }}},
        {"--milestone",
         {true, [](Options& o, const std::string& v) { o.Milestone = ParseMilestone(v); }}},
        {"--level", {true, [](Options& o, const std::string& v) { o.Level = ParseLevel(v); }}},
        {"--highscore", {false, [](Options& o, const std::string&) { o.Highscore = true; }}},
        {"--autoplay",
         {false, [](Options& o, const std::string& v) { ParseAutoPlay(v, o); }, true}},
        {"--game-seconds",
         {true,
          [](Options& o, const std::string& v) {
              o.GameSeconds = ParseNumber<double>("--game-seconds", v, 0.0);
          }}},
        {"--stats-json",
         {true, [](Options& o,
                   const std::string& v) { o.StatsJson = ParseOutputFile("--stats-json", v); }}},
        {"--seed", {true, [](Options& o, const std::string& v) { o.Seed = ParseSeed(v); }}},
        {"--lang", {true, [](Options& o, const std::string& v) { o.Language = ParseLanguage(v); }}},
        {"--dev", {false, [](Options& o, const std::string&) { o.Development = true; }}},
        {"--unlock-levels", {false, [](Options& o, const std::string&) { o.UnlockLevels = true; }}},
    };
    return flags;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        // Without an "=", equals is npos and substr yields the whole argument.
        const std::string name = argument.substr(0, equals);
        const auto flag = Flags().find(name);
        // An "=" is refused for flags that do not allow it: "--frames=5" is an unknown option,
        // while "--frames 5" works.
        if (flag == Flags().end() || (equals != std::string::npos && !flag->second.InlineValue)) {
            throw std::invalid_argument("unknown option \"" + argument + "\"");
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
            if (value.empty()) {
                throw std::invalid_argument(name + "= needs a value after the \"=\"");
            }
        } else if (flag->second.TakesValue) {
            if (i + 1 >= arguments.size()) {
                throw std::invalid_argument(name + " needs a value");
            }
            // Takes the next argument as it stands, even if it starts with dashes or contains an
            // "=", as a path may. The increment keeps the loop from reading it again as a flag.
            value = arguments[++i];
        }
        // Handlers run in the order of the arguments, so a repeated flag overwrites the earlier
        // value.
        flag->second.Apply(options, value);
    }
    return options;
}

// No --scene passes without a look at the list. The comparison is exact, including upper and lower
// case, and an empty list refuses every name with a message of its own.
void CheckScene(const Options& options, const std::vector<std::string>& scenes) {
    if (options.Scene && std::find(scenes.begin(), scenes.end(), *options.Scene) == scenes.end()) {
        throw std::invalid_argument(
            "--scene: there is no scene \"" + *options.Scene + "\" (" +
            (scenes.empty() ? "no scene files were found" : "there are " + Joined(scenes)) + ")");
    }
}

// The defaults quoted here, such as 540x960, are typed out again and must be kept in step with
// Options. The conditional in the middle yields a std::string, which is what lets the + on either
// side join the literals.
std::string Usage(const std::vector<std::string>& scenes) {
    return "usage: mazemouse [options]\n"
           "  --headless            no window, as fast as the machine allows, 60 Hz frames\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of the loop's clock (simulated\n"
           "                        when headless)\n"
           "  --simulated-clock     in a window too, the clock moves 1/60 s per frame, as\n"
           "                        headless: scripts and --seconds count frames\n"
           "  --window WxH          the window's size in pixels (default 540x960)\n"
           "  --quality LEVEL       the render quality, kept for the next start: Low (half\n"
           "                        resolution, no bloom), Medium (no bloom), High (default)\n"
           "  --screenshot FILE     write the last frame shown as a PNG (not when headless)\n"
           "  --input-script FILE   take touches and keys from a script (see the README)\n"
           "  --assets DIR          the assets folder (default: the one beside the executable)\n"
           "  --data-dir DIR        the folder of the save file, settings and log (default:\n"
           "                        $XDG_DATA_HOME/maze-mouse)\n"
           "  --device-id ID        the device identifier that scrambles the save file\n"
           "                        (default: this machine's)\n"
           "  --scene NAME          start with this scene, a file of assets/Scenes:\n"
           "                        " +
           (scenes.empty() ? std::string("(none found)") : Joined(scenes)) +
           "\n"
           "  --milestone NAME      the LabyrinthPreview scene's milestone (default F0)\n"
           "  --level STAGE:N       the RunSandbox scene's level: stage name or number, level\n"
           "                        number, both from 0 (default 0:0)\n"
           "  --highscore           the RunSandbox scene plays the highscore level\n"
           "  --autoplay[=PLAYER]   a player steers the mouse with swipes: bot (default), a\n"
           "                        good human player, or oracle, which knows the labyrinth\n"
           "                        ahead and plans the best swipes\n"
           "  --game-seconds S      stop after S seconds of game time\n"
           "  --stats-json FILE     write the RunSandbox scene's run figures as JSON at the end\n"
           "  --seed N              the seed of the random numbers: the same seed and options\n"
           "                        play the same runs headless (default: drawn, and logged)\n"
           "  --lang CODE           show the texts in this language (de, es, fr, it; default:\n"
           "                        the one of LANGUAGE, LC_ALL, LC_MESSAGES or LANG)\n"
           "  --dev                 a development build: no adverts, rewards without one, every\n"
           "                        start a first run\n"
           "  --unlock-levels       unlock every level in the save file first, so that Play\n"
           "                        can play any (--level)\n"
           "  --help                show this text\n";
}

}  // namespace mm::app
