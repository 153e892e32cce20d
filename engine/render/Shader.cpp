/*
 * Builds shaders from a JSON description and a fragment source file beside it. Load reads the
 * description, checks its fields, gathers the passes through ReadPass and then reads the fragment
 * text; unknown fields are errors, so a misspelt key does not go unnoticed. The code after each
 * ReadContext::Fail counts on that call not returning. Whether a shader can run is not decided at
 * load time but asked of the backend through IsSupported.
 */
#include "engine/render/Shader.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ReadContext.h"
#include "engine/loop/Engine.h"
#include "engine/render/RenderSystem.h"

namespace mm {

namespace {

std::string ReadString(const nlohmann::json& json, const std::string& field,
                       const ReadContext& context) {
    if (!json.is_string()) {
        context.Fail(field, "expected a string");
    }
    return json.get<std::string>();
}

// The field path grows on the way down, so a bad blend in the second pass is reported as
// passes[1].blend. A key left out leaves that member as Pass initialises it.
Shader::Pass ReadPass(const nlohmann::json& json, const std::string& field,
                      const ReadContext& context) {
    if (!json.is_object()) {
        context.Fail(field, "expected {\"name\": ..., \"blend\": \"Replace\" | \"Additive\"}");
    }
    Shader::Pass pass;
    for (const auto& [key, value] : json.items()) {
        if (key == "name") {
            pass.Name = ReadString(value, field + ".name", context);
        } else if (key == "blend") {
            const std::string blend = ReadString(value, field + ".blend", context);
            if (blend != "Replace" && blend != "Additive") {
                context.Fail(field + ".blend", "expected \"Replace\" or \"Additive\"");
            }
            pass.Blend = blend == "Additive" ? ShaderBlend::Additive : ShaderBlend::Replace;
        } else {
            context.Fail(field + "." + key, "unknown field");
        }
    }
    return pass;
}

}  // namespace

Shader::Shader(std::string name, std::string fragmentSource, std::vector<Pass> passes)
    : _name(std::move(name)),
      _fragmentSource(std::move(fragmentSource)),
      _passes(std::move(passes)) {
    // Keeps at least one pass in the list, also when the description has no "passes". It reads
    // _name because the parameter has been moved from.
    if (_passes.empty()) {
        _passes.push_back({_name, ShaderBlend::Replace});
    }
}

// Without a running RenderSystem the answer is false. Nothing is cached, so it follows the backend
// in use at the time of the call.
bool Shader::IsSupported() const {
    const RenderSystem* system = Engine::FindSystem<RenderSystem>();
    return system != nullptr && system->Backend().SupportsShader(*this);
}

std::shared_ptr<Shader> Shader::Load(const std::string& name, AssetStore& assets) {
    const std::string file = "Shaders/" + name + ".json";
    const ReadContext context(file, &assets);
    const nlohmann::json json = assets.ReadJson(file);
    if (!json.is_object()) {
        context.Fail("", "expected an object");
    }
    std::string fragment;
    std::vector<Pass> passes;
    for (const auto& [key, value] : json.items()) {
        if (key == "fragment") {
            fragment = ReadString(value, key, context);
        } else if (key == "passes") {
            if (!value.is_array() || value.empty()) {
                context.Fail(key, "expected a list of one pass or more");
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                passes.push_back(ReadPass(value[i], key + "[" + std::to_string(i) + "]", context));
            }
        } else {
            context.Fail(key, "unknown field");
        }
    }
    // The fragment file is named by the data: it must stay beside its shader.
    const std::string folder = std::filesystem::path(file).parent_path().generic_string();
    // The added slash test also refuses subfolders: "Glow.frag" has no slash, "parts/Glow.frag"
    // has one.
    if (!AssetStore::IsSafeName(fragment) || fragment.find('/') != std::string::npos) {
        context.Fail("fragment", "expected the name of a file beside the shader");
    }
    // For the name "Fx/Glow" the description is Shaders/Fx/Glow.json and the folder Shaders/Fx, so
    // a fragment "Glow.frag" is read from Shaders/Fx/Glow.frag.
    return std::make_shared<Shader>(name, assets.ReadText(folder + "/" + fragment),
                                    std::move(passes));
}

}  // namespace mm
