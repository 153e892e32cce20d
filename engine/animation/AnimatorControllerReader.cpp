/*
 * Turns the JSON of a controller asset into an AnimatorController, replacing the names used in the
 * file with indices and stopping at the first mistake with a LoadError that gives the file, the
 * path inside it and the field. A Reading object holds the parameters and clips gathered so far,
 * and the layers are read last because their states, blend trees and conditions look names up in
 * those two lists. Within a layer the state names are collected before any state is read, so
 * transitions can point forward as well as back. The finished lists are moved into the controller,
 * which leaves the Reading used up. The asset store reaches this code through the loader
 * registered in AddLoader.
 */
#include "engine/animation/AnimatorControllerReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string_view>

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"

namespace mm {

namespace {

using Json = nlohmann::json;
using Controller = AnimatorController;

// Reads one file; every error names it.
class Reading {
public:
    explicit Reading(std::string file) : _file(std::move(file)) {}

    std::shared_ptr<AnimatorController> ReadController(const Json& json, std::string name);

private:
    // Never returns, which is why callers go on to use a pointer or iterator right after the check
    // that calls it.
    [[noreturn]] void Fail(const std::string& path, const std::string& field,
                           const std::string& reason) const {
        throw LoadError(_file, path, field, reason);
    }

    // Expects an object; callers check that first, or rely on a caller that did.
    void Keys(const Json& json, const std::string& path,
              std::initializer_list<std::string_view> allowed) const;
    // Returns a reference into the given JSON, valid as long as that JSON lives. The kind must
    // match exactly, so this does not suit numbers, which the library splits into signed, unsigned
    // and floating kinds; Number handles those.
    const Json& Member(const Json& json, const std::string& path, const char* field,
                       Json::value_t kind, const char* expected) const;
    // A null pointer means the field is absent. A field written as JSON null is present, so it
    // goes on to the type check of whoever reads it and fails there.
    const Json* Optional(const Json& json, const char* field) const;
    float Number(const Json& json, const std::string& path, const char* field,
                 float fallback) const;
    bool Flag(const Json& json, const std::string& path, const char* field, bool fallback) const;
    std::string Text(const Json& json, const std::string& path, const char* field) const;

    void ReadParameters(const Json& json);
    void ReadClips(const Json& json);
    std::shared_ptr<const AnimationClip> ReadClip(const Json& json, const std::string& name,
                                                  const std::string& path) const;
    AnimationCurve ReadCurve(const Json& keys, const std::string& path, const char* field,
                             AnimationCurve::Interpolation mode) const;
    Controller::Layer ReadLayer(const Json& json, const std::string& path) const;
    Controller::State ReadState(const Json& json, const std::string& path,
                                const std::vector<std::string>& states) const;
    Controller::Transition ReadTransition(const Json& json, const std::string& path,
                                          const std::vector<std::string>& states,
                                          bool anyState) const;
    Controller::Condition ReadCondition(const Json& json, const std::string& path) const;
    int ClipIndex(const Json& json, const std::string& path, const char* field) const;
    int ParameterIndex(const Json& json, const std::string& path, const char* field) const;

    std::string _file;
    // Position in this list is the index stored in conditions and blend trees, so the order must
    // not change once a layer has been read.
    std::vector<Controller::Parameter> _parameters;
    // Position here is the index stored in states and blend children, under the same rule as for
    // the parameters.
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
};

const char* KindName(Json::value_t kind) {
    switch (kind) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        default:
            return "a value";
    }
}

void Reading::Keys(const Json& json, const std::string& path,
                   std::initializer_list<std::string_view> allowed) const {
    // Unknown fields are errors rather than being skipped, so a misspelt optional field such as
    // "lop" for "loop" is reported instead of silently giving the default.
    for (const auto& [key, value] : json.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            Fail(path, key, "unknown field");
        }
    }
}

const Json& Reading::Member(const Json& json, const std::string& path, const char* field,
                            Json::value_t kind, const char* expected) const {
    const auto found = json.find(field);
    if (found == json.end()) {
        Fail(path, field, "missing");
    }
    if (found->type() != kind) {
        Fail(path, field, std::string("expected ") + expected);
    }
    return *found;
}

const Json* Reading::Optional(const Json& json, const char* field) const {
    const auto found = json.find(field);
    return found != json.end() ? &*found : nullptr;
}

float Reading::Number(const Json& json, const std::string& path, const char* field,
                      float fallback) const {
    const Json* value = Optional(json, field);
    if (value == nullptr) {
        return fallback;
    }
    // The kind is tested first because get<double>() on a string or list would throw the library's
    // own exception, which carries no file or path.
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        Fail(path, field, "expected a number");
    }
    return value->get<float>();
}

bool Reading::Flag(const Json& json, const std::string& path, const char* field,
                   bool fallback) const {
    const Json* value = Optional(json, field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(path, field, "expected true or false");
    }
    return value->get<bool>();
}

std::string Reading::Text(const Json& json, const std::string& path, const char* field) const {
    const Json& value = Member(json, path, field, Json::value_t::string, "a string");
    return value.get<std::string>();
}

std::shared_ptr<AnimatorController> Reading::ReadController(const Json& json, std::string name) {
    if (!json.is_object()) {
        Fail("", "", "expected an object");
    }
    Keys(json, "", {"parameters", "clips", "layers"});
    // Parameters and clips must be complete before the first layer is read, since ParameterIndex
    // and ClipIndex search them. Parameters may be left out, but then no condition or blend tree
    // can name one.
    if (const Json* parameters = Optional(json, "parameters")) {
        ReadParameters(*parameters);
    }
    ReadClips(Member(json, "", "clips", Json::value_t::object, KindName(Json::value_t::object)));
    const Json& layers = Member(json, "", "layers", Json::value_t::array, "a list");
    if (layers.empty()) {
        Fail("", "layers", "a controller needs at least one layer");
    }
    std::vector<Controller::Layer> read;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        read.push_back(ReadLayer(layers[i], "layers/" + std::to_string(i)));
    }
    // The constructor fills in the hashes, sorts the blend children and checks the indices again.
    // Moving the lists out leaves this object empty, so it can read only one controller.
    return std::make_shared<AnimatorController>(std::move(name), std::move(_clips),
                                                std::move(_parameters), std::move(read));
}

void Reading::ReadParameters(const Json& json) {
    if (!json.is_array()) {
        Fail("", "parameters", "expected a list");
    }
    static const std::map<std::string, Controller::ParameterType, std::less<>> s_types = {
        {"float", Controller::ParameterType::Float},
        {"int", Controller::ParameterType::Int},
        {"bool", Controller::ParameterType::Bool},
        {"trigger", Controller::ParameterType::Trigger}};
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string path = "parameters/" + std::to_string(i);
        const Json& item = json[i];
        if (!item.is_object()) {
            Fail(path, "", "expected an object");
        }
        Keys(item, path, {"name", "type", "default"});
        Controller::Parameter parameter;
        parameter.Name = Text(item, path, "name");
        const auto type = s_types.find(Text(item, path, "type"));
        if (type == s_types.end()) {
            Fail(path, "type", "expected \"float\", \"int\", \"bool\" or \"trigger\"");
        }
        parameter.Type = type->second;
        const Json* fallback = Optional(item, "default");
        // Every default is stored as a float. A boolean is accepted for any parameter type and
        // becomes 1 or 0; anything else has to be a number, and a missing default gives 0.
        if (fallback != nullptr && fallback->is_boolean()) {
            parameter.DefaultValue = fallback->get<bool>() ? 1.0f : 0.0f;
        } else {
            parameter.DefaultValue = Number(item, path, "default", 0);
        }
        // Names must be unique because ParameterIndex returns the first match, which would leave a
        // second parameter of the same name out of reach.
        const bool doubled = std::any_of(_parameters.begin(), _parameters.end(),
                                         [&](const auto& p) { return p.Name == parameter.Name; });
        if (doubled) {
            Fail(path, "name", "parameter \"" + parameter.Name + "\" is defined twice");
        }
        _parameters.push_back(std::move(parameter));
    }
}

void Reading::ReadClips(const Json& json) {
    // The clip's key in the object is its name. The library's default object type iterates in key
    // order, so indices follow the sorted names and not the order in the file: "Walk" written
    // before "Idle" still comes second.
    for (const auto& [name, clip] : json.items()) {
        _clips.push_back(ReadClip(clip, name, "clips/" + name));
    }
}

std::shared_ptr<const AnimationClip> Reading::ReadClip(const Json& json, const std::string& name,
                                                       const std::string& path) const {
    if (!json.is_object()) {
        Fail(path, "", "expected an object");
    }
    Keys(json, path, {"length", "curves", "events", "rootMotion"});
    const float length = Number(json, path, "length", 0);
    // A missing length falls back to 0 and is caught here too, so the field is required in
    // practice, with this message instead of "missing".
    if (!(length > 0)) {
        Fail(path, "length", "expected a length above 0 seconds");
    }
    std::vector<AnimationClip::Curve> curves;
    if (const Json* list = Optional(json, "curves")) {
        if (!list->is_array()) {
            Fail(path, "curves", "expected a list");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = path + "/curves/" + std::to_string(i);
            const Json& item = (*list)[i];
            if (!item.is_object()) {
                Fail(at, "", "expected an object");
            }
            Keys(item, at, {"path", "type", "property", "interpolation", "keys"});
            static const std::map<std::string, AnimationCurve::Interpolation, std::less<>> s_modes =
                {{"linear", AnimationCurve::Interpolation::Linear},
                 {"constant", AnimationCurve::Interpolation::Constant},
                 {"smooth", AnimationCurve::Interpolation::Smooth}};
            // The mode belongs to the whole curve in the file; ReadCurve copies it into each key.
            auto mode = AnimationCurve::Interpolation::Linear;
            if (Optional(item, "interpolation") != nullptr) {
                const auto found = s_modes.find(Text(item, at, "interpolation"));
                if (found == s_modes.end()) {
                    Fail(at, "interpolation", "expected \"linear\", \"constant\" or \"smooth\"");
                }
                mode = found->second;
            }
            AnimationClip::Curve curve;
            // A missing path becomes an empty string, while type and property are required.
            curve.Path = Optional(item, "path") != nullptr ? Text(item, at, "path") : "";
            curve.Type = Text(item, at, "type");
            curve.Property = Text(item, at, "property");
            curve.Values = ReadCurve(item, at, "keys", mode);
            curves.push_back(std::move(curve));
        }
    }
    std::vector<AnimationEvent> events;
    if (const Json* list = Optional(json, "events")) {
        if (!list->is_array()) {
            Fail(path, "events", "expected a list");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = path + "/events/" + std::to_string(i);
            const Json& item = (*list)[i];
            if (!item.is_object()) {
                Fail(at, "", "expected an object");
            }
            Keys(item, at, {"time", "function", "string", "float", "int"});
            AnimationEvent event;
            event.Time = Number(item, at, "time", 0);
            // Both ends are allowed: in a clip of 2 seconds, events at 0 and at 2 pass and one at
            // 2.5 fails. This needs the length, which is why it is read and checked before the
            // events.
            if (event.Time < 0 || event.Time > length) {
                Fail(at, "time", "expected a time within the clip's length");
            }
            event.FunctionName = Text(item, at, "function");
            // Text fails on a missing field, so an optional string has to be tested for presence
            // first.
            event.StringParameter =
                Optional(item, "string") != nullptr ? Text(item, at, "string") : "";
            event.FloatParameter = Number(item, at, "float", 0);
            event.IntParameter = static_cast<int>(Number(item, at, "int", 0));
            events.push_back(std::move(event));
        }
    }
    AnimationClip::RootMotion root;
    const Json* rootMotion = Optional(json, "rootMotion");
    if (rootMotion != nullptr) {
        const std::string at = path + "/rootMotion";
        if (!rootMotion->is_object()) {
            Fail(path, "rootMotion", "expected an object");
        }
        Keys(*rootMotion, at, {"x", "y", "z", "yaw"});
        const auto linear = AnimationCurve::Interpolation::Linear;
        // An axis that is not given gets a default-constructed curve without keys. One that is
        // given must have at least one key, because ReadCurve refuses an empty list.
        const auto read = [&](const char* field) {
            return Optional(*rootMotion, field) != nullptr
                       ? ReadCurve(*rootMotion, at, field, linear)
                       : AnimationCurve();
        };
        root = {read("x"), read("y"), read("z"), read("yaw")};
    }
    // The flag records that the file has a rootMotion object, even an empty one, so it can be true
    // while all four curves are without keys.
    return std::make_shared<AnimationClip>(name, length, std::move(curves), std::move(events),
                                           rootMotion != nullptr, std::move(root));
}

// [[time, value], ...] in increasing time.
AnimationCurve Reading::ReadCurve(const Json& json, const std::string& path, const char* field,
                                  AnimationCurve::Interpolation mode) const {
    const Json& keys = Member(json, path, field, Json::value_t::array, "a list of [time, value]");
    if (keys.empty()) {
        Fail(path, field, "a curve needs at least one key");
    }
    std::vector<AnimationCurve::Key> read;
    for (const auto& key : keys) {
        // The tests run left to right and stop at the first failure, so the elements are indexed
        // only after the key is known to be a list of two.
        const bool pair = key.is_array() && key.size() == 2 && key[0].is_number() &&
                          key[1].is_number() && std::isfinite(key[0].get<double>()) &&
                          std::isfinite(key[1].get<double>());
        if (!pair) {
            Fail(path, field, "expected a list of [time, value]");
        }
        const float time = key[0].get<float>();
        // Times must strictly increase, so keys at 0, 0.5 and 0.5 fail on the third. The
        // comparison is made on floats, after conversion, so two times that differ only beyond
        // float precision are refused as equal.
        if (!read.empty() && !(time > read.back().Time)) {
            Fail(path, field, "key times must increase");
        }
        read.push_back({time, key[1].get<float>(), mode});
    }
    return AnimationCurve(std::move(read));
}

// Errors use the layer's position until its name has been read, then switch to the name, which is
// easier to find in the file: "layers/0" becomes "layers/Base".
Controller::Layer Reading::ReadLayer(const Json& json, const std::string& indexPath) const {
    if (!json.is_object()) {
        Fail(indexPath, "", "expected an object");
    }
    Keys(json, indexPath, {"name", "weight", "defaultState", "states", "anyState"});
    Controller::Layer layer;
    layer.Name = Text(json, indexPath, "name");
    const std::string path = "layers/" + layer.Name;
    layer.Weight = Number(json, path, "weight", 1);
    const Json& states = Member(json, path, "states", Json::value_t::array, "a list");
    if (states.empty()) {
        Fail(path, "states", "a layer needs at least one state");
    }
    // This first pass only gathers names, so that a transition in state 0 can lead to state 3. It
    // also checks that each entry is an object, which ReadState relies on and does not repeat.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string at = path + "/states/" + std::to_string(i);
        if (!states[i].is_object()) {
            Fail(at, "", "expected an object");
        }
        names.push_back(Text(states[i], at, "name"));
        // The new name is already in the list, so a count of 1 is the normal case. A duplicate
        // would be unreachable, because transitions and the default state take the first match.
        if (std::count(names.begin(), names.end(), names.back()) > 1) {
            Fail(at, "name", "state \"" + names.back() + "\" is defined twice");
        }
    }
    // States are appended in the order of the names list, which keeps an index found in that list
    // valid as an index into layer.States.
    for (std::size_t i = 0; i < states.size(); ++i) {
        layer.States.push_back(ReadState(states[i], path + "/states/" + names[i], names));
    }
    if (Optional(json, "defaultState") != nullptr) {
        const std::string first = Text(json, path, "defaultState");
        const auto found = std::find(names.begin(), names.end(), first);
        if (found == names.end()) {
            Fail(path, "defaultState", "no state is named \"" + first + "\"");
        }
        // With the names "Idle" and "Run", a default of "Run" gives 1. Without the field the index
        // stays 0, so the first state listed is the default.
        layer.DefaultState = static_cast<int>(found - names.begin());
    }
    if (const Json* any = Optional(json, "anyState")) {
        if (!any->is_array()) {
            Fail(path, "anyState", "expected a list");
        }
        for (std::size_t i = 0; i < any->size(); ++i) {
            // The last argument lets these transitions carry "canTransitionToSelf", which is an
            // unknown field on a state's own transitions.
            layer.AnyStateTransitions.push_back(
                ReadTransition((*any)[i], path + "/anyState/" + std::to_string(i), names, true));
        }
    }
    return layer;
}

Controller::State Reading::ReadState(const Json& json, const std::string& path,
                                     const std::vector<std::string>& states) const {
    Keys(json, path, {"name", "clip", "blendTree", "speed", "loop", "transitions"});
    Controller::State state;
    state.Name = Text(json, path, "name");
    state.Speed = Number(json, path, "speed", 1);
    state.Loop = Flag(json, path, "loop", false);
    const Json* tree = Optional(json, "blendTree");
    // The two sides are equal when both fields are present or both are absent, and each of those
    // cases is an error. Past this point, a null tree means there is a clip.
    if ((Optional(json, "clip") != nullptr) == (tree != nullptr)) {
        Fail(path, "clip", "a state needs either a \"clip\" or a \"blendTree\"");
    }
    if (tree == nullptr) {
        // For a blend tree this is skipped and Clip keeps its default of -1, the mark by which the
        // controller tells a tree from a clip state.
        state.Clip = ClipIndex(json, path, "clip");
    } else {
        const std::string at = path + "/blendTree";
        if (!tree->is_object()) {
            Fail(path, "blendTree", "expected an object");
        }
        Keys(*tree, at, {"parameter", "motions"});
        state.BlendParameter = ParameterIndex(*tree, at, "parameter");
        // ParameterIndex has either returned a valid index or thrown, so the lookup needs no range
        // check. The type has to be checked here, while the parameter list is at hand, because the
        // index alone does not show it.
        if (_parameters[static_cast<std::size_t>(state.BlendParameter)].Type !=
            Controller::ParameterType::Float) {
            Fail(at, "parameter", "a blend tree needs a float parameter");
        }
        const Json& motions = Member(*tree, at, "motions", Json::value_t::array, "a list");
        if (motions.empty()) {
            Fail(at, "motions", "a blend tree needs at least one motion");
        }
        for (std::size_t i = 0; i < motions.size(); ++i) {
            const std::string motion = at + "/motions/" + std::to_string(i);
            if (!motions[i].is_object()) {
                Fail(motion, "", "expected an object");
            }
            Keys(motions[i], motion, {"clip", "threshold"});
            // Motions may be listed in any order, since the controller's constructor sorts them by
            // threshold. One without a threshold gets 0.
            state.BlendChildren.push_back({ClipIndex(motions[i], motion, "clip"),
                                           Number(motions[i], motion, "threshold", 0)});
        }
    }
    if (const Json* transitions = Optional(json, "transitions")) {
        if (!transitions->is_array()) {
            Fail(path, "transitions", "expected a list");
        }
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            state.Transitions.push_back(ReadTransition(
                (*transitions)[i], path + "/transitions/" + std::to_string(i), states, false));
        }
    }
    return state;
}

Controller::Transition Reading::ReadTransition(const Json& json, const std::string& path,
                                               const std::vector<std::string>& states,
                                               bool anyState) const {
    if (!json.is_object()) {
        Fail(path, "", "expected an object");
    }
    if (anyState) {
        Keys(json, path,
             {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset",
              "canTransitionToSelf"});
    } else {
        Keys(json, path, {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset"});
    }
    Controller::Transition transition;
    // The destination is looked up in the names of the same layer only, so a transition cannot
    // lead into another layer. Naming the state itself is accepted.
    const std::string to = Text(json, path, "to");
    const auto found = std::find(states.begin(), states.end(), to);
    if (found == states.end()) {
        Fail(path, "to", "no state is named \"" + to + "\"");
    }
    transition.Destination = static_cast<int>(found - states.begin());
    // Presence decides, not the value: "exitTime": 0 is an exit time, while leaving the field out
    // means there is none, although ExitTime is 0 in both cases.
    transition.HasExitTime = Optional(json, "exitTime") != nullptr;
    transition.ExitTime = Number(json, path, "exitTime", 0);
    transition.Duration = Number(json, path, "duration", 0);
    transition.FixedDuration = Flag(json, path, "fixedDuration", false);
    transition.Offset = Number(json, path, "offset", 0);
    // For a state's own transition this is always false, because Keys has already refused the
    // field there.
    transition.CanTransitionToSelf = Flag(json, path, "canTransitionToSelf", false);
    // When both are negative, the error names the duration.
    if (transition.Duration < 0 || transition.ExitTime < 0) {
        Fail(path, transition.Duration < 0 ? "duration" : "exitTime", "expected 0 or more");
    }
    if (const Json* conditions = Optional(json, "conditions")) {
        if (!conditions->is_array()) {
            Fail(path, "conditions", "expected a list");
        }
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            transition.Conditions.push_back(
                ReadCondition((*conditions)[i], path + "/conditions/" + std::to_string(i)));
        }
    }
    // Such a transition would have nothing to say when it should happen. An empty "conditions"
    // list counts the same as none, so it too needs an exit time.
    if (transition.Conditions.empty() && !transition.HasExitTime) {
        Fail(path, "conditions", "a transition without an exit time needs a condition");
    }
    return transition;
}

Controller::Condition Reading::ReadCondition(const Json& json, const std::string& path) const {
    using Mode = Controller::ConditionMode;
    using Type = Controller::ParameterType;
    if (!json.is_object()) {
        Fail(path, "", "expected an object");
    }
    Keys(json, path, {"parameter", "mode", "threshold"});
    Controller::Condition condition;
    condition.Parameter = ParameterIndex(json, path, "parameter");
    const Type type = _parameters[static_cast<std::size_t>(condition.Parameter)].Type;
    static const std::map<std::string, Mode, std::less<>> s_modes = {
        {"if", Mode::If},     {"ifNot", Mode::IfNot},   {"greater", Mode::Greater},
        {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};
    const bool flag = type == Type::Bool || type == Type::Trigger;
    // The default mode follows the parameter's type, so a condition on a bool or trigger can be
    // just its name, and a number is compared as greater than the threshold, which is 0 unless
    // given.
    condition.Mode = flag ? Mode::If : Mode::Greater;
    if (Optional(json, "mode") != nullptr) {
        const auto found = s_modes.find(Text(json, path, "mode"));
        if (found == s_modes.end()) {
            Fail(path, "mode",
                 "expected \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
        }
        condition.Mode = found->second;
    }
    const bool flagMode = condition.Mode == Mode::If || condition.Mode == Mode::IfNot;
    // Bools and triggers take only "if" and "ifNot", ints take the four comparisons, and floats
    // take only "greater" and "less". For example, "equals" on a float gives flag false and
    // flagMode false, but the type is not Int and the mode is Equals, so it is refused; on an int
    // it passes.
    const bool fits = flag ? flagMode
                           : !flagMode && (type == Type::Int || (condition.Mode != Mode::Equals &&
                                                                 condition.Mode != Mode::NotEqual));
    if (!fits) {
        Fail(path, "mode", "the mode does not suit the parameter's type");
    }
    condition.Threshold = Number(json, path, "threshold", 0);
    return condition;
}

// Valid only after ReadClips has finished. The search is by exact name, and a failure is reported
// at the field that holds the name.
int Reading::ClipIndex(const Json& json, const std::string& path, const char* field) const {
    const std::string name = Text(json, path, field);
    const auto found = std::find_if(_clips.begin(), _clips.end(),
                                    [&](const auto& clip) { return clip->Name() == name; });
    if (found == _clips.end()) {
        Fail(path, field, "no clip is named \"" + name + "\"");
    }
    return static_cast<int>(found - _clips.begin());
}

// Works like ClipIndex, on the parameters. The result can index _parameters directly, as the type
// checks in ReadState and ReadCondition do.
int Reading::ParameterIndex(const Json& json, const std::string& path, const char* field) const {
    const std::string name = Text(json, path, field);
    const auto found = std::find_if(_parameters.begin(), _parameters.end(),
                                    [&](const auto& p) { return p.Name == name; });
    if (found == _parameters.end()) {
        Fail(path, field, "no parameter is named \"" + name + "\"");
    }
    return static_cast<int>(found - _parameters.begin());
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerReader::Read(const nlohmann::json& json,
                                                                   std::string file,
                                                                   std::string name) {
    // Each call gets its own Reading, so nothing carries over from one file to the next, also when
    // a read ends in an exception.
    return Reading(std::move(file)).ReadController(json, std::move(name));
}

void AnimatorControllerReader::AddLoader(AssetStore& store) {
    // The asset name becomes a file path by adding the folder in front and the extension behind.
    // That path is used both to fetch the JSON and to label errors, while the controller itself
    // keeps the bare asset name.
    store.AddLoader<AnimatorController>([](const std::string& name, AssetStore& assets) {
        const std::string file = std::string(Folder) + name + Extension;
        return Read(assets.ReadJson(file), file, name);
    });
}

}  // namespace mm
