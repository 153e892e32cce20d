#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ShaderBlend.h"

namespace mm {

class AssetStore;

// An image-effect shader: the body of a GLSL fragment shader (written without a #version line,
// after the declarations the backend puts first) and its passes by number. The shader reads
// the pass it draws as the uniform _Pass.
//
// As an asset, "Shaders/<name>.json": {"fragment": "Bloom.frag", "passes": [{"name":
// "BoxDown"}, {"name": "BoxUp", "blend": "Additive"}]}; the fragment file lies beside it.
class Shader {
public:
    struct Pass {
        std::string Name;
        ShaderBlend Blend = ShaderBlend::Replace;
    };

    // Without passes the shader has one, named as the shader, that replaces.
    Shader(std::string name, std::string fragmentSource, std::vector<Pass> passes = {});

    const std::string& Name() const { return _name; }
    const std::string& FragmentSource() const { return _fragmentSource; }
    const std::vector<Pass>& Passes() const { return _passes; }
    int PassCount() const { return static_cast<int>(_passes.size()); }

    // Whether the running renderer can draw with it (on the GPU: it compiles); false without
    // a renderer.
    bool IsSupported() const;

    // The loader for AssetStore::AddLoader<Shader>. A fault of the files throws a LoadError
    // naming the file and the field.
    static std::shared_ptr<Shader> Load(const std::string& name, AssetStore& assets);

private:
    std::string _name;
    std::string _fragmentSource;
    std::vector<Pass> _passes;
};

}  // namespace mm
