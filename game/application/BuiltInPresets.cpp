/*
 * Supplies preset data as JSON text compiled into the program: a map of twenty milestone texts and
 * two story texts that refer to those milestones by name. Nothing is parsed here, so a syntax slip
 * or a misspelt milestone name still compiles and shows up only when a reader uses the text. The
 * three getters share no state and can be called in any order. Each keeps its data in a
 * function-local static, built on the first call and handed out by const reference after that.
 */
#include "game/application/BuiltInPresets.h"

namespace mm::game {

// clang-format off
const std::map<std::string, std::string>& BuiltInPresets::MilestoneTexts() {
    // Each key is repeated as "n" inside its text, so a renamed entry needs both changed, along
    // with the stories that list it. In both the F and the M set, "d" climbs from 5 to 10000 and
    // "s" rises with it; "s" is a quoted string while "d" and "w" are plain numbers, and a reader
    // has to expect that. F8 and M8 keep an entry whose "w" is 0. If a key were given twice,
    // std::map would keep the first text and silently drop the second. Keys sort as text, so an
    // "F10" would come between "F1" and "F2".
    static const std::map<std::string, std::string> s_texts = {
        {"F0", R"json({"n":"F0","s":"2.5","d":5,"p":"L_02_02_11",
 "b":{"l":[{"n":"Forrest_00_1","w":1},{"n":"Forrest_00_2","w":1},{"n":"Forrest_0a_1","w":2},
       {"n":"Forrest_0a_2","w":2}]},
 "f":{"o":[{"n":"Stick","w":1},{"n":"Pinecone","w":1}],
      "c":[{"n":"MultiplierCoin","w":1},{"n":"Cheese","w":3}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F1", R"json({"n":"F1","s":"2.575","d":30,"p":"L_02_11",
 "b":{"l":[{"n":"Forrest_00_1","w":1},{"n":"Forrest_00_2","w":1},{"n":"Forrest_0a_1","w":2},
       {"n":"Forrest_0a_2","w":2}]},
 "f":{"o":[{"n":"Stick","w":2},{"n":"Pinecone","w":1},{"n":"Stone","w":1}],
      "c":[{"n":"MultiplierCoin","w":1},{"n":"Cheese","w":3}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F2", R"json({"n":"F2","s":"2.65","d":60,"p":"L_11",
 "b":{"l":[{"n":"Forrest_00_1","w":1},{"n":"Forrest_00_2","w":1},{"n":"Forrest_0a_1","w":2},
       {"n":"Forrest_0a_2","w":2}]},
 "f":{"o":[{"n":"Stick","w":3},{"n":"Pinecone","w":2},{"n":"Stone","w":3},
       {"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":2},{"n":"MultiplierCoin","w":1},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F3", R"json({"n":"F3","s":"2.725","d":90,"p":"L_11",
 "b":{"l":[{"n":"Forrest_00_1","w":1},{"n":"Forrest_00_2","w":1},{"n":"Forrest_0a_1","w":1},
       {"n":"Forrest_0a_2","w":1},{"n":"Forrest_1a_1","w":1},{"n":"Forrest_1a_2","w":1}]},
 "f":{"o":[{"n":"Branch","w":4},{"n":"Stone","w":4},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},{"n":"Cheese","w":6}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F4", R"json({"n":"F4","s":"2.8","d":120,"p":"L_11",
 "b":{"l":[{"n":"Forrest_0a_1","w":1},{"n":"Forrest_0a_2","w":1},{"n":"Forrest_1a_1","w":1},
       {"n":"Forrest_1a_2","w":1}]},
 "f":{"o":[{"n":"Branch","w":16},{"n":"Stone","w":8},{"n":"Toadstool","w":16},
       {"n":"MouseTrap","w":5}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F5", R"json({"n":"F5","s":"2.875","d":150,"p":"L_11",
 "b":{"l":[{"n":"Forrest_0a_1","w":1},{"n":"Forrest_0a_2","w":1},{"n":"Forrest_1a_1","w":1},
       {"n":"Forrest_1a_2","w":1},{"n":"Forrest_2a_1","w":1},{"n":"Forrest_2a_2","w":1}]},
 "f":{"o":[{"n":"Pinecone","w":1},{"n":"Branch","w":2},{"n":"Stone","w":3},
       {"n":"Toadstool","w":3},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F6", R"json({"n":"F6","s":"2.95","d":180,"p":"L_11",
 "b":{"l":[{"n":"Forrest_0a_1","w":1},{"n":"Forrest_0a_2","w":1},{"n":"Forrest_1a_1","w":1},
       {"n":"Forrest_1a_2","w":1},{"n":"Forrest_2a_1","w":1},{"n":"Forrest_2a_2","w":1}]},
 "f":{"o":[{"n":"Stump","w":1},{"n":"Branch","w":3},{"n":"Stone","w":3},
       {"n":"Toadstool","w":2},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F7", R"json({"n":"F7","s":"3.025","d":210,"p":"L_11",
 "b":{"l":[{"n":"Forrest_0a_1","w":1},{"n":"Forrest_0a_2","w":1},{"n":"Forrest_1a_1","w":1},
       {"n":"Forrest_1a_2","w":1},{"n":"Forrest_2a_1","w":1},{"n":"Forrest_2a_2","w":1}]},
 "f":{"o":[{"n":"Stump","w":2},{"n":"Branch","w":2},{"n":"Stone","w":5},
       {"n":"Toadstool","w":5},{"n":"MouseTrap","w":2}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":2},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F8", R"json({"n":"F8","s":"3.1","d":240,"p":"L_11",
 "b":{"l":[{"n":"Forrest_0a_1","w":1},{"n":"Forrest_0a_2","w":1},{"n":"Forrest_1a_1","w":1},
       {"n":"Forrest_1a_2","w":1},{"n":"Forrest_2a_1","w":1},{"n":"Forrest_2a_2","w":1}]},
 "f":{"o":[{"n":"Stump","w":1},{"n":"Branch","w":1},{"n":"Stone","w":2},
       {"n":"Toadstool","w":2},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":0},
       {"n":"SlowMotionCoin","w":2},{"n":"Cheese","w":7}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"F9", R"json({"n":"F9","s":"3.175","d":10000,"p":"L_20",
 "b":{"l":[{"n":"Forrest_00_1","w":1},{"n":"Forrest_00_2","w":1},{"n":"Forrest_0a_1","w":1},
       {"n":"Forrest_0a_2","w":1},{"n":"Forrest_1a_1","w":1},{"n":"Forrest_1a_2","w":1},
       {"n":"Forrest_2a_1","w":1},{"n":"Forrest_2a_2","w":1}]},
 "f":{"o":[{"n":"Branch","w":2},{"n":"Stump","w":2},{"n":"Toadstool","w":2},
       {"n":"Stone","w":2},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":12}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M0", R"json({"n":"M0","s":"2.9","d":5,"p":"L_02_02_11",
 "b":{"l":[{"n":"Box_0","w":1}]},
 "f":{"o":[{"n":"pencil","w":1},{"n":"rubber","w":1}],
      "c":[{"n":"MultiplierCoin","w":1},{"n":"Cheese","w":3}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M1", R"json({"n":"M1","s":"3.1","d":30,"p":"L_02_11",
 "b":{"l":[{"n":"Box_0","w":1}]},
 "f":{"o":[{"n":"pencil","w":2},{"n":"rubber","w":1},{"n":"DuctTape","w":1}],
      "c":[{"n":"MultiplierCoin","w":1},{"n":"Cheese","w":3}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M2", R"json({"n":"M2","s":"3.2","d":60,"p":"L_11",
 "b":{"l":[{"n":"Box_0","w":1}]},
 "f":{"o":[{"n":"pencil","w":3},{"n":"rubber","w":2},{"n":"DuctTape","w":3},
       {"n":"MouseTrap","w":1}],
      "c":[{"n":"MultiplierCoin","w":1},{"n":"InvincibleCoin","w":2},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M3", R"json({"n":"M3","s":"3.3","d":90,"p":"L_11",
 "b":{"l":[{"n":"Box_0","w":1},{"n":"Box_1a_1","w":1},{"n":"Box_1a_2","w":1}]},
 "f":{"o":[{"n":"Torch","w":4},{"n":"DuctTape","w":4},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},{"n":"Cheese","w":6}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M4", R"json({"n":"M4","s":"3.4","d":120,"p":"L_11",
 "b":{"l":[{"n":"Box_0","w":1},{"n":"Box_1a_1","w":1},{"n":"Box_1a_2","w":1}]},
 "f":{"o":[{"n":"Torch","w":16},{"n":"DuctTape","w":8},{"n":"Scissor","w":16},
       {"n":"MouseTrap","w":5}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M5", R"json({"n":"M5","s":"3.5","d":150,"p":"L_11",
 "b":{"l":[{"n":"Box_1b","w":4},{"n":"Box_1c","w":4},{"n":"Box_1a_1","w":1},
       {"n":"Box_1a_2","w":1}]},
 "f":{"o":[{"n":"rubber","w":3},{"n":"DuctTape","w":3},{"n":"Torch","w":2},
       {"n":"Scissor","w":1},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M6", R"json({"n":"M6","s":"3.6","d":180,"p":"L_11",
 "b":{"l":[{"n":"Box_1b","w":4},{"n":"Box_1c","w":4},{"n":"Box_1a_1","w":1},
       {"n":"Box_1a_2","w":1}]},
 "f":{"o":[{"n":"rubber","w":1},{"n":"DuctTape","w":3},{"n":"Torch","w":3},
       {"n":"Scissor","w":2},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M7", R"json({"n":"M7","s":"3.7","d":210,"p":"L_11_11_20",
 "b":{"l":[{"n":"Box_1b","w":4},{"n":"Box_1c","w":4},{"n":"Box_1a_1","w":1},
       {"n":"Box_1a_2","w":1}]},
 "f":{"o":[{"n":"MouseTrap","w":2},{"n":"Ruler","w":2},{"n":"Scissor","w":5},
       {"n":"Torch","w":2},{"n":"DuctTape","w":5}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":2},{"n":"Cheese","w":9}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M8", R"json({"n":"M8","s":"3.9","d":240,"p":"L_11_20",
 "b":{"l":[{"n":"Box_1b","w":4},{"n":"Box_1c","w":4},{"n":"Box_1a_1","w":1},
       {"n":"Box_1a_2","w":1}]},
 "f":{"o":[{"n":"Torch","w":1},{"n":"Ruler","w":1},{"n":"Scissor","w":2},
       {"n":"DuctTape","w":2},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":0},
       {"n":"SlowMotionCoin","w":2},{"n":"Cheese","w":7}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
        {"M9", R"json({"n":"M9","s":"4.1","d":10000,"p":"L_20",
 "b":{"l":[{"n":"Box_1b","w":4},{"n":"Box_1c","w":4},{"n":"Box_1a_1","w":1},
       {"n":"Box_1a_2","w":1}]},
 "f":{"o":[{"n":"Torch","w":2},{"n":"Ruler","w":2},{"n":"Scissor","w":2},
       {"n":"DuctTape","w":2},{"n":"MouseTrap","w":1}],
      "c":[{"n":"InvincibleCoin","w":1},{"n":"MultiplierCoin","w":1},
       {"n":"SlowMotionCoin","w":1},{"n":"Cheese","w":12}],
      "b":[{"n":"CoinCombo2_3","w":1}]}})json"},
    };
    // Nothing inserts into or erases from the map after it is built, so references to single texts
    // stay valid as long as the map itself, and callers need not copy them.
    return s_texts;
}

// The order of stages and levels carries meaning, because ApplicationModel matches progress to a
// story by position. In a story made from this text, a level inserted before the one with "F4"
// would take over index 4, and later levels would move up by one against existing progress. A
// level appended to "Forrest" gets index 9; a player with all nine unlocked opens it by passing
// index 8 again, since 8 + 1 equals the unlocked count and is below ten.
const std::string& BuiltInPresets::LevelStoryText() {
    // Two stages of nine levels, each level with exactly one milestone: F0 to F8 in the first
    // stage, M0 to M8 in the second. The targets run from 150 to 1000 and are the same in both
    // stages, so a change to one stage's targets leaves the other's as they were. F9 and M9 appear
    // only in the highscore story. Inside the raw string quotes need no escaping, and the text
    // ends at the first closing parenthesis followed by json and a quote.
    static const std::string s_text = R"json({
  "stages": [
    {
      "name": "Forrest",
      "levels": [
        { "target": 150, "milestones": [ "F0" ] },
        { "target": 250, "milestones": [ "F1" ] },
        { "target": 400, "milestones": [ "F2" ] },
        { "target": 500, "milestones": [ "F3" ] },
        { "target": 600, "milestones": [ "F4" ] },
        { "target": 700, "milestones": [ "F5" ] },
        { "target": 800, "milestones": [ "F6" ] },
        { "target": 900, "milestones": [ "F7" ] },
        { "target": 1000, "milestones": [ "F8" ] }
      ]
    },
    {
      "name": "Cardboard",
      "levels": [
        { "target": 150, "milestones": [ "M0" ] },
        { "target": 250, "milestones": [ "M1" ] },
        { "target": 400, "milestones": [ "M2" ] },
        { "target": 500, "milestones": [ "M3" ] },
        { "target": 600, "milestones": [ "M4" ] },
        { "target": 700, "milestones": [ "M5" ] },
        { "target": 800, "milestones": [ "M6" ] },
        { "target": 900, "milestones": [ "M7" ] },
        { "target": 1000, "milestones": [ "M8" ] }
      ]
    }
  ]
})json";
    // The first stage listed is the one a fresh record starts with when
    // ApplicationModel::Initialize works on a story made from this text, and its name is passed to
    // AddStage.
    return s_text;
}

// Here the order of stages decides what is played: ApplicationModel::GetHighscorePreset takes the
// first level of the first stage, so in a story made from this text that is the "Forrest" level
// with the F milestones. Swapping the two stages would switch it to the M set, and an empty
// "stages" or "levels" list would leave its front() calls without an element to return.
const std::string& BuiltInPresets::HighscoreStoryText() {
    // Each stage has a single level that lists all ten milestones of its set in rising order of
    // their "d", from 5 to 10000, where the level story gives each level just one. The target is
    // -1 in both levels, outside the 150 to 1000 of the level story, so code that reads targets
    // meets a negative number here.
    static const std::string s_text = R"json({
  "stages": [
    {
      "name": "Forrest",
      "levels": [
        {
          "target": -1,
          "milestones": [ "F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9" ]
        }
      ]
    },
    {
      "name": "Cardboard",
      "levels": [
        {
          "target": -1,
          "milestones": [ "M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9" ]
        }
      ]
    }
  ]
})json";
    // The milestone texts are shared with the level story: an edit to F0 changes the first level
    // there as well as the start of this list.
    return s_text;
}
// clang-format on

}  // namespace mm::game
