/*
 * Writes asset files into a temporary directory and loads them through an asset store, covering
 * materials, meshes, shaders and templates that refer to them. The fixture registers the loaders
 * and writes one material and one mesh that several tests share; tests add further files of their
 * own before asking for them. Failures are checked through LoadError, which must name the file and
 * the field at fault. The last tests build objects from templates and follow how their renderers
 * share materials and work out bounds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Matrix4x4.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

class RenderAssetsTest : public ::testing::Test {
protected:
    // The component registry is filled first and handed to the template loader, since templates
    // name components by type. The material then covers each kind of property: a texture, a float,
    // a colour and a vector.
    RenderAssetsTest() {
        RegisterRenderComponents(_registry);
        RegisterRenderAssets(_assets);
        JsonTemplate::RegisterLoader(_assets, _registry);
        Write("Materials/Cheese.json", R"({"shader": "Unlit", "color": "#FFCC00",
            "textures": {"_MainTex": "Textures/Cheese"}, "floats": {"_Glossiness": 0.25},
            "colors": {"_EmissionColor": [1, 0, 0]}, "vectors": {"_Tiling": [2, 2, 0, 0]}})");
        // The first box is 2 x 1 x 4 around the origin. The second, 2 x 1 x 2, sits on top of its
        // rear half, filling y from 0.5 to 1.5 and z from 0 to 2.
        Write("Meshes/Step.glb", MeshFile::Write(MeshBuilder()
                                                     .Add(MeshPrimitives::Box(), Scaled({2, 1, 4}))
                                                     .Add(MeshPrimitives::Box(), Step())
                                                     .Build("Step")));
    }

    static Matrix4x4 Scaled(const Vector3& scale) {
        return Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), scale);
    }
    static Matrix4x4 Step() { return Matrix4x4::TRS({0, 1, 1}, Quaternion::identity(), {2, 1, 2}); }

    void Write(const std::string& relative, const std::vector<unsigned char>& bytes) {
        // The string is built from a range, so zero bytes in the binary file are kept.
        Write(relative, std::string(bytes.begin(), bytes.end()));
    }

    // Creates missing folders and replaces a file of the same name.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = _directory.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before anything loads it.
        std::ofstream(path) << text;
    }

    HeadlessRunner _runner;
    test::TemporaryDirectory _directory;
    ComponentRegistry _registry;
    // Must stay below the directory: members are initialised in order of declaration, and this one
    // takes the directory's path.
    AssetStore _assets{_directory.Path()};
};

TEST_F(RenderAssetsTest, MaterialFilesCarryEveryKindOfProperty) {
    // The short name is enough, because the requested type decides the folder: Material leads to
    // Materials/Cheese.json.
    auto cheese = _assets.Get<Material>("Cheese");
    EXPECT_EQ(cheese->Shader(), "Unlit");
    // The green part of #FFCC00 is CC, and 204 / 255 = 0.8.
    EXPECT_NEAR(cheese->GetColor().g, 0.8f, 1e-6);
    EXPECT_EQ(cheese->GetTexture("_MainTex"), "Textures/Cheese");
    EXPECT_FLOAT_EQ(cheese->GetFloat("_Glossiness"), 0.25f);
    EXPECT_FLOAT_EQ(cheese->GetColor("_EmissionColor").r, 1.0f);
    EXPECT_FLOAT_EQ(cheese->GetVector("_Tiling").y, 2.0f);
    EXPECT_FALSE(cheese->HasProperty("_Cutoff"));
    // A second request returns the same object, not an equal copy.
    EXPECT_EQ(_assets.Get<Material>("Cheese"), cheese);
}

TEST_F(RenderAssetsTest, MeshesAreGlbFilesOrPrimitives) {
    auto step = _assets.Get<Mesh>("Step");
    // Two boxes of 12 triangles; the faces where they touch are kept.
    EXPECT_EQ(step->TriangleCount(), 24);
    EXPECT_NEAR(step->LocalBounds().size().z, 4.0f, 1e-5);
    // The upper box is centred at y = 1 and is 1 high.
    EXPECT_NEAR(step->LocalBounds().max().y, 1.5f, 1e-5);
    EXPECT_EQ(_assets.Get<Mesh>("Step"), step);
    // There is no file of this name, so the built-in shape answers.
    EXPECT_EQ(_assets.Get<Mesh>("Sphere")->Name(), "Sphere");
}

TEST_F(RenderAssetsTest, BadAssetFilesNameFileAndField) {
    // File, contents and the field the error must name. Nested fields are joined by dots and list
    // entries carry their index, as in passes[0].blend. The last case refuses a fragment path that
    // climbs out of its folder.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Materials/Bad.json", R"({"floats": {"_Glossiness": "high"}})", "floats._Glossiness"},
        {"Materials/Bad.json", R"({"glow": 1})", "glow"},
        {"Shaders/Bad.json", R"({"fragment": "Bad.frag", "passes": []})", "passes"},
        {"Shaders/Bad.json", R"({"fragment": "Bad.frag", "passes": [{"blend": "Multiply"}]})",
         "passes[0].blend"},
        {"Shaders/Bad.json", R"({"fragment": "../Secret.frag"})", "fragment"},
    };
    for (const auto& [file, text, field] : cases) {
        Write(file, text);
        // Cases reuse the same file names, so a fresh store keeps one case from seeing what
        // another loaded.
        AssetStore fresh(_directory.Path());
        RegisterRenderAssets(fresh);
        try {
            if (file.starts_with("Shaders")) {
                (void)fresh.Get<Shader>("Bad");
            } else {
                (void)fresh.Get<Material>("Bad");
            }
            if (!field.empty()) {
                ADD_FAILURE() << "no error for " << text;
            }
        } catch (const LoadError& e) {
            // The name is relative to the asset directory, just as the file was written.
            EXPECT_EQ(e.File(), file) << text;
            EXPECT_EQ(e.Field(), field) << text << "\n" << e.what();
        }
    }
}

TEST_F(RenderAssetsTest, ShaderFilesNameTheirPassesAndTheFragmentBesideThem) {
    // The fragment is named relative to the shader file's own folder. The first pass leaves out
    // its blend, which must then be Replace.
    Write("Shaders/Glow.json", R"({"fragment": "Glow.frag",
        "passes": [{"name": "Down"}, {"name": "Up", "blend": "Additive"}]})");
    Write("Shaders/Glow.frag", "void main() { fragColor = vec4(1.0); }");
    Write("Shaders/Plain.json", R"({"fragment": "Glow.frag"})");
    auto glow = _assets.Get<Shader>("Glow");
    EXPECT_EQ(glow->Name(), "Glow");
    EXPECT_EQ(glow->FragmentSource(), "void main() { fragColor = vec4(1.0); }");
    ASSERT_EQ(glow->PassCount(), 2);
    EXPECT_EQ(glow->Passes()[0].Blend, ShaderBlend::Replace);
    EXPECT_EQ(glow->Passes()[1].Name, "Up");
    EXPECT_EQ(glow->Passes()[1].Blend, ShaderBlend::Additive);
    // A shader that lists no passes still gets one.
    EXPECT_EQ(_assets.Get<Shader>("Plain")->PassCount(), 1);
    // The shader file itself is sound here, so the error must name the fragment file it points to.
    Write("Shaders/Lost.json", R"({"fragment": "Lost.frag"})");
    try {
        (void)_assets.Get<Shader>("Lost");
        ADD_FAILURE() << "a missing fragment file loads";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "Shaders/Lost.frag");
    }

    // A material can also be made from a loaded shader; it then gives both the shader's name and
    // the object itself.
    const Material material(glow);
    EXPECT_EQ(material.Shader(), "Glow");
    EXPECT_EQ(material.ImageShader(), glow);
}

TEST_F(RenderAssetsTest, RenderersShareMaterialsUntilOneAsksForItsOwn) {
    // The root carries a plain mesh, and its child, scaled by 2, a skinned one with bounds of its
    // own.
    Write("Models/Cheese.json", R"({"components": [
        {"type": "MeshFilter", "mesh": "Step"},
        {"type": "MeshRenderer", "materials": ["Cheese"]}],
      "children": [{"name": "Body", "transform": {"scale": [2, 2, 2]}, "components": [
        {"type": "SkinnedMeshRenderer", "mesh": "Sphere", "materials": ["Cheese"],
         "localBounds": {"center": [0, 0, 1], "size": [1, 1, 3]}}]}]})");
    auto cheese = _assets.Get<JsonTemplate>("Models/Cheese");
    auto one = cheese->Build();
    auto two = cheese->Build();
    auto* first = one->GetComponent<MeshRenderer>();
    auto* second = two->GetComponent<MeshRenderer>();
    // Compared before GetMaterial is called, since that call ends the sharing.
    ASSERT_EQ(first->SharedMaterial(), second->SharedMaterial());
    // The first call gives this renderer a copy of its own, so the other object built from the
    // template keeps its colour.
    first->GetMaterial().SetColor(Color::red());
    EXPECT_EQ(first->GetMaterial().GetColor(), Color::red());
    EXPECT_NE(second->SharedMaterial()->GetColor(), Color::red());
    // From now on the shared material is that copy, and asking again makes no further one.
    EXPECT_EQ(&first->GetMaterial(), first->SharedMaterial().get());

    one->GetTransform().SetLocalPosition({0, 0, 10});
    EXPECT_NEAR(first->WorldBounds().center.z, 10.0f, 1e-5);
    auto* skinned = one->GetComponentInChildren<SkinnedMeshRenderer>(true);
    // The bounds from the template win over those of the sphere mesh.
    EXPECT_NEAR(skinned->LocalBounds().size().z, 3.0f, 1e-6);
    // The child's scale doubles the depth of 3 to 6. The centre below lies at 10 + 2 * 1 = 12,
    // from the root's position and the scaled offset.
    EXPECT_NEAR(skinned->WorldBounds().size().z, 6.0f, 1e-5);
    EXPECT_NEAR(skinned->WorldBounds().center.z, 12.0f, 1e-5);
}

TEST_F(RenderAssetsTest, AnUnknownMeshInATemplateNamesTheSetting) {
    // The mesh is looked up while the template loads, so the error comes from Get and not from a
    // later Build.
    Write("Models/Ghost.json", R"({"components": [{"type": "MeshFilter", "mesh": "Ghost"}]})");
    try {
        (void)_assets.Get<JsonTemplate>("Models/Ghost");
        ADD_FAILURE() << "no error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "Meshes/Ghost.glb");
    }
    // A name that leads out of the asset directory is refused as a setting, so the error names the
    // component and its field instead of a mesh file.
    Write("Models/Escape.json",
          R"({"components": [{"type": "MeshFilter", "mesh": "../../etc/passwd"}]})");
    try {
        (void)_assets.Get<JsonTemplate>("Models/Escape");
        ADD_FAILURE() << "no error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.Field(), "MeshFilter.mesh");
    }
}

}  // namespace
}  // namespace mm
