/*
 * Checks writing meshes to glTF binary files and reading them back. Glb takes the bytes apart
 * without the code under test, so a mistake shared by the writer and the reader still shows.
 * ExpectValidDocument then checks the document a viewer would see. For the fault cases the path
 * runs the other way: a good file is parsed, one thing in its JSON or data is changed, Glb writes
 * it out again and the reader must refuse it by field. The last test applies the same checks to
 * the meshes in the assets folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"

namespace mm {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t Word(const Bytes& bytes, std::size_t at) {
    // Copied rather than cast, because the offset need not be aligned for a word. The bytes are
    // taken in the machine's own order, which matches the file's little-endian words on a
    // little-endian machine. The caller must make sure that four bytes are there.
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof(word));
    return word;
}

void PutWord(Bytes& bytes, std::uint32_t word) {
    // Appends the word in the same byte order in which Word reads it.
    const auto* raw = reinterpret_cast<const unsigned char*>(&word);
    bytes.insert(bytes.end(), raw, raw + sizeof(word));
}

// A glTF binary file taken apart by the rules of its container, without the library that wrote
// it: a 12-byte header ("glTF", version 2, the whole length), a JSON chunk, then a BIN chunk,
// each padded to four bytes.
struct Glb {
    // The parsed JSON chunk, which the fault cases edit directly.
    nlohmann::json Json;
    // The BIN chunk's content without its 8-byte chunk header, but with any padding at its end.
    Bytes Bin;

    static Glb Parse(const Bytes& bytes) {
        // 12 bytes of file header and 8 of the first chunk's header. The checks are EXPECT because
        // ASSERT returns no value and does not compile in a function that returns one.
        EXPECT_GE(bytes.size(), 20u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "glTF");
        EXPECT_EQ(Word(bytes, 4), 2u);
        EXPECT_EQ(Word(bytes, 8), bytes.size());
        // Each chunk starts with its length and then its type: here at 12 and 16, so the JSON text
        // starts at 20.
        const std::uint32_t jsonLength = Word(bytes, 12);
        EXPECT_EQ(Word(bytes, 16), 0x4E4F534Au);  // "JSON"
        EXPECT_EQ(jsonLength % 4, 0u);
        Glb glb;
        glb.Json = nlohmann::json::parse(bytes.begin() + 20, bytes.begin() + 20 + jsonLength);
        const std::size_t bin = 20 + jsonLength;
        // The BIN chunk is optional. Without one the file ends with the JSON, and Bin stays empty.
        if (bin < bytes.size()) {
            EXPECT_EQ(Word(bytes, bin + 4), 0x004E4942u);  // "BIN\0"
            EXPECT_EQ(Word(bytes, bin) % 4, 0u);
            // The BIN chunk has to reach exactly to the end, so nothing may follow it.
            EXPECT_EQ(bin + 8 + Word(bytes, bin), bytes.size());
            glb.Bin.assign(bytes.begin() + static_cast<std::ptrdiff_t>(bin + 8), bytes.end());
        }
        return glb;
    }

    Bytes Write() const {
        // Serialised first, since the header needs the padded length of the text.
        std::string text = Json.dump();
        // Rounds up to a multiple of four: 41 becomes 44 / 4 * 4 = 44. Spaces serve as padding
        // because JSON allows them after the document.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        Bytes bytes = {'g', 'l', 'T', 'F'};
        PutWord(bytes, 2);
        // The whole length: the file header, then a chunk header and content for each of the two
        // chunks.
        PutWord(bytes, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + Bin.size()));
        PutWord(bytes, static_cast<std::uint32_t>(text.size()));
        PutWord(bytes, 0x4E4F534Au);
        bytes.insert(bytes.end(), text.begin(), text.end());
        // Bin goes out as it is, without padding, so its size should already be a multiple of
        // four. An empty one still gets a chunk of length 0.
        PutWord(bytes, static_cast<std::uint32_t>(Bin.size()));
        PutWord(bytes, 0x004E4942u);
        bytes.insert(bytes.end(), Bin.begin(), Bin.end());
        return bytes;
    }

    // The accessor of the first primitive's attribute, or of its "indices".
    nlohmann::json& Accessor(const std::string& attribute) {
        // The indices belong to the primitive itself, while the attributes sit one level deeper.
        // The result is a reference into Json, so callers can edit the accessor in place.
        const auto& primitive = Json["meshes"][0]["primitives"][0];
        const int index =
            attribute == "indices" ? primitive["indices"] : primitive["attributes"][attribute];
        return Json["accessors"][index];
    }

    // Element `index` of the accessor as floats (or whole numbers) of its component type.
    template <class T>
    T At(int accessor, std::size_t index) const {
        // An accessor's bytes start at its view's offset plus its own, and glTF lets either be
        // left out when it is 0. The index counts single values of type T packed without gaps, so
        // in a float VEC3 accessor index 6 is the x of the third vertex.
        const auto& a = Json["accessors"][accessor];
        const auto& view = Json["bufferViews"][a["bufferView"].get<int>()];
        T value;
        std::memcpy(
            &value,
            Bin.data() + view.value("byteOffset", 0) + a.value("byteOffset", 0) + index * sizeof(T),
            sizeof(T));
        return value;
    }
};

// What a viewer needs of the document: version 2.0, one scene showing the mesh, positions with
// their bounds, every view and accessor inside the one buffer, which the BIN chunk holds.
void ExpectValidDocument(const Glb& glb) {
    const nlohmann::json& json = glb.Json;
    EXPECT_EQ(json["asset"]["version"], "2.0");
    EXPECT_EQ(json["scenes"][json["scene"].get<int>()]["nodes"][0], 0);
    EXPECT_EQ(json["nodes"][0]["mesh"], 0);
    // ASSERT, because the lines below index the first buffer.
    ASSERT_EQ(json["buffers"].size(), 1u);
    EXPECT_FALSE(json["buffers"][0].contains("uri"));
    const std::size_t buffer = json["buffers"][0]["byteLength"];
    // The chunk may be longer than the buffer, as padding counts towards the chunk alone.
    EXPECT_LE(buffer, glb.Bin.size());
    for (const auto& view : json["bufferViews"]) {
        EXPECT_LE(view.value("byteOffset", 0) + view["byteLength"].get<std::size_t>(), buffer);
        EXPECT_EQ(view.value("byteOffset", 0) % 4, 0);
    }
    for (const auto& primitive : json["meshes"][0]["primitives"]) {
        // Mode 4 is a triangle list, which is also what a missing mode means in glTF.
        EXPECT_EQ(primitive.value("mode", 4), 4);
        const auto& position = json["accessors"][primitive["attributes"]["POSITION"].get<int>()];
        // 5126 is glTF's code for 32-bit float components.
        EXPECT_EQ(position["componentType"], 5126);
        EXPECT_EQ(position["type"], "VEC3");
        EXPECT_EQ(position["min"].size(), 3u);
        EXPECT_EQ(position["max"].size(), 3u);
    }
}

Mesh Read(const Bytes& bytes) {
    // The BadFiles test expects this same path in the error's File().
    return MeshFile::Read(bytes, "Read", "Meshes/Read.glb");
}

Mesh Placed(const Mesh& part, const Vector3& at, const Vector3& scale) {
    return MeshBuilder().Add(part, Matrix4x4::TRS(at, Quaternion::identity(), scale)).Build("Part");
}

Mesh ManySpheres() {
    MeshBuilder builder;
    const Mesh sphere = MeshPrimitives::Sphere();
    // Goes on until the spheres added hold more than 70000 vertices together, past the 65536 that
    // a two-byte index can tell apart.
    for (int i = 0; i * sphere.VertexCount() <= 70000; ++i) {
        builder.Add(sphere, Matrix4x4::TRS({static_cast<float>(i), 0, 0}, Quaternion::identity(),
                                           Vector3::one()));
    }
    return builder.Build("Many");
}

Mesh Coloured(Mesh mesh) {
    std::vector<Color> colours;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        // Red runs through sevenths of the cycle from 0 to 1 in steps of 1/6, and alpha alternates
        // between 1 and 0.2, so a mix-up of vertices or channels shows.
        colours.emplace_back(static_cast<float>(i % 7) / 6, 0.5f, 1.0f, i % 2 == 0 ? 1.0f : 0.2f);
    }
    const auto vertices = mesh.Vertices();
    const auto indices = mesh.Indices();
    const auto normals = mesh.Normals();
    const auto uvs = mesh.Uvs();
    // SetData takes the whole mesh at once, so the other arrays are passed again as copies.
    // Leaving one out would lose the data that the test compares.
    mesh.SetData({vertices.begin(), vertices.end()}, {indices.begin(), indices.end()},
                 {normals.begin(), normals.end()}, {uvs.begin(), uvs.end()}, std::move(colours));
    return mesh;
}

// Positions, normals and indices come back exactly, uvs and colours as closely as the file keeps
// them; a file leaves out uvs that are all 0 and colours that are all white.
TEST(MeshFileTest, WritingAndReadingGivesTheMeshBack) {
    struct Case {
        const char* What;
        Mesh Written;
        const char* Attributes;
    };
    const Case cases[] = {
        {"sphere with uvs", Placed(MeshPrimitives::Sphere(), {1, 2, 3}, {1, 2, 1}),
         "NORMAL POSITION TEXCOORD_0"},
        {"box with colours", Coloured(Placed(MeshPrimitives::Box(), {0, 1, 0}, {2, 1, 4})),
         "COLOR_0 NORMAL POSITION TEXCOORD_0"},
        {"more vertices than two-byte indices reach", ManySpheres(), "NORMAL POSITION TEXCOORD_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Bytes bytes = MeshFile::Write(c.Written);
        const Glb glb = Glb::Parse(bytes);
        ExpectValidDocument(glb);
        std::string attributes;
        // The JSON library keeps object keys sorted, so the names come out in alphabetical order
        // whatever order they were written in.
        for (const auto& [name, accessor] :
             glb.Json["meshes"][0]["primitives"][0]["attributes"].items()) {
            attributes += (attributes.empty() ? "" : " ") + name;
        }
        EXPECT_EQ(attributes, c.Attributes);
        const Mesh read = Read(bytes);
        // The loop below indexes both meshes by the same i, so the test must stop here if the
        // counts differ.
        ASSERT_EQ(read.VertexCount(), c.Written.VertexCount());
        ASSERT_EQ(read.TriangleCount(), c.Written.TriangleCount());
        for (int i = 0; i < read.VertexCount(); ++i) {
            EXPECT_EQ(read.Vertices()[i], c.Written.Vertices()[i]) << i;
            EXPECT_EQ(read.Normals()[i], c.Written.Normals()[i]) << i;
            EXPECT_NEAR(read.Uvs()[i].x, c.Written.Uvs()[i].x, 1e-6f) << i;
            EXPECT_NEAR(read.Uvs()[i].y, c.Written.Uvs()[i].y, 1e-6f) << i;
            // Colours are held to half a step of 1/255. A red of 1/6 is 42.5 steps, exactly
            // halfway, so the small extra leaves room for float error.
            EXPECT_NEAR(read.Colors()[i].r, c.Written.Colors()[i].r, 0.5f / 255 + 1e-6f) << i;
            EXPECT_NEAR(read.Colors()[i].a, c.Written.Colors()[i].a, 0.5f / 255 + 1e-6f) << i;
        }
        // The triangle counts were found equal above, so the second range is long enough.
        EXPECT_TRUE(
            std::equal(read.Indices().begin(), read.Indices().end(), c.Written.Indices().begin()));
    }
}

// A tool sees the game's mesh: right-handed, so mirrored in x, and counter-clockwise in front.
TEST(MeshFileTest, TheFileHoldsTheMeshInGltfsFrame) {
    Mesh triangle("Triangle");
    // Clockwise seen from -z, as the engine's front faces are.
    triangle.SetData({{0, 0, 0}, {0, 1, 0}, {2, 0, 0}}, {0, 1, 2});
    const Glb glb = Glb::Parse(MeshFile::Write(triangle));
    ExpectValidDocument(glb);
    const auto& primitive = glb.Json["meshes"][0]["primitives"][0];
    const int position = primitive["attributes"]["POSITION"];
    // Component 6 is the x of the third vertex, (2, 0, 0), mirrored to -2.
    EXPECT_EQ(glb.At<float>(position, 6), -2.0f);
    // The bounds must describe the mirrored positions: x now runs from -2 to 0, while y is
    // unchanged.
    EXPECT_EQ(glb.Json["accessors"][position]["min"], nlohmann::json::parse("[-2, 0, 0]"));
    EXPECT_EQ(glb.Json["accessors"][position]["max"], nlohmann::json::parse("[0, 1, 0]"));
    const int indices = primitive["indices"];
    // Mirroring alone would turn the triangle's front to the back, so 0, 1, 2 is stored as 0, 2,
    // 1. Three vertices fit two-byte indices.
    EXPECT_EQ(glb.At<std::uint16_t>(indices, 1), 2);
    EXPECT_EQ(glb.At<std::uint16_t>(indices, 2), 1);
    EXPECT_EQ(glb.Json["meshes"][0]["name"], "Triangle");
}

// Outside bytes: each fault is a LoadError that names the file and the glTF field.
TEST(MeshFileTest, BadFilesNameTheFileAndTheField) {
    Mesh triangle("Triangle");
    triangle.SetData({{0, 0, 0}, {0, 1, 0}, {2, 0, 0}}, {0, 1, 2});
    const Glb good = Glb::Parse(MeshFile::Write(triangle));
    const std::string primitive = "meshes[0].primitives[0]";
    const struct {
        const char* What;
        std::function<void(Glb&)> Break;
        std::string Field;
    } cases[] = {
        {"no mesh", [](Glb& glb) { glb.Json["meshes"] = nlohmann::json::array(); }, "meshes"},
        {"lines", [](Glb& glb) { glb.Json["meshes"][0]["primitives"][0]["mode"] = 1; },
         primitive + ".mode"},
        {"no positions",
         [](Glb& glb) { glb.Json["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
         primitive + ".attributes"},
        {"whole-number positions",
         [](Glb& glb) { glb.Accessor("POSITION")["componentType"] = 5125; },
         primitive + ".attributes.POSITION"},
        {"an index past the vertices",
         [](Glb& glb) {
             // The indices still refer to vertex 2, which no longer exists when the count is 2.
             // The normals are cut as well, so that the two attributes keep equal counts and the
             // fault lies in the indices.
             glb.Accessor("POSITION")["count"] = 2;
             glb.Accessor("NORMAL")["count"] = 2;
         },
         primitive + ".indices"},
        {"indices past the buffer", [](Glb& glb) { glb.Accessor("indices")["count"] = 300; },
         primitive + ".indices"},
        {"a buffer from a file elsewhere",
         [](Glb& glb) {
             // The data is said to lie outside the file, and the BIN chunk is emptied so that none
             // is left inside. The reader must refuse this; the fault is reported without a field.
             glb.Json["buffers"][0]["uri"] = "../../../etc/passwd";
             glb.Bin.clear();
         },
         ""},
    };
    for (const auto& c : cases) {
        // Each case breaks its own copy, so faults do not add up.
        Glb broken = good;
        c.Break(broken);
        try {
            (void)Read(broken.Write());
            ADD_FAILURE() << "no error for " << c.What;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.File(), "Meshes/Read.glb") << c.What;
            EXPECT_EQ(e.Field(), c.Field) << c.What << ": " << e.what();
        }
    }
    // Three inputs that are no whole file: no bytes, bare JSON without a header, and a real file
    // cut at byte 30, ten bytes into its JSON.
    const Bytes whole = good.Write();
    for (const Bytes& notGlb :
         {Bytes{}, Bytes{'{', '}'}, Bytes(whole.begin(), whole.begin() + 30)}) {
        EXPECT_THROW((void)Read(notGlb), LoadError);
    }
}

// Every mesh of the game is a glTF binary file that a standard tool opens and the game reads.
TEST(MeshFileTest, EveryCommittedMeshIsAValidGlbFile) {
    int meshes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(MM_ASSETS) / "Meshes")) {
        // The walk also yields the subfolders, which hold no mesh data themselves.
        if (!entry.is_regular_file()) {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        // Any other kind of file under Meshes ends the test here, before its bytes are parsed as
        // glTF.
        ASSERT_EQ(entry.path().extension(), ".glb");
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The independent parser goes first, so a malformed file is reported by the container rule
        // it breaks before the game's reader sees it.
        ExpectValidDocument(Glb::Parse(bytes));
        EXPECT_GT(Read(bytes).TriangleCount(), 0);
        ++meshes;
    }
    // Without a minimum, an empty folder would pass, since the loop would then check nothing.
    // Removing meshes below this number means lowering it.
    EXPECT_GE(meshes, 70);
}

}  // namespace
}  // namespace mm
