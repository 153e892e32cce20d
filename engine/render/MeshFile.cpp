/*
 * Converts between the engine's Mesh and glTF binary bytes in memory. Read parses the bytes with
 * tinygltf, merges all primitives of the first mesh into one set of vertex lists and passes them
 * to Mesh::SetData; Write builds a model with one mesh of one primitive and serializes it. Both
 * directions mirror x, turn the triangles' winding and flip v, so these conversions must change
 * together. Faults found while reading become a LoadError with the file and, where known, the
 * field.
 */
#include "engine/render/MeshFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/assets/LoadError.h"

namespace mm {

namespace {

// Buffer view targets of the glTF standard: the first marks vertex attributes, the second indices.
constexpr int ArrayBuffer = 34962;
constexpr int ElementArrayBuffer = 34963;

// The engine's frame and glTF's are mirror images in x.
Vector3 Mirrored(const Vector3& v) {
    return {-v.x, v.y, v.z};
}

// --- reading ---

// Buffers and images outside the file would be read from wherever their paths point: refused.
tinygltf::FsCallbacks NoFiles() {
    // The first callback says of every path that no such file exists, and the reading and writing
    // ones report failure.
    return {[](const std::string&, void*) { return false; },
            [](const std::string& path, void*) { return path; },
            [](std::vector<unsigned char>*, std::string* error, const std::string&, void*) {
                *error = "files outside the mesh file are not read";
                return false;
            },
            [](std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
                *error = "no files are written";
                return false;
            },
            nullptr};
}

// Meshes carry no pictures: embedded images are skipped, not decoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
    // Reports success, so that a model with embedded pictures still loads for its geometry.
    return true;
}

// Checked, typed access to the model's accessors. Every fault goes through Fail, which throws, so
// callers can use a returned value without testing it. The model is held by reference and must
// outlive the reader.
class Reader {
public:
    Reader(const tinygltf::Model& model, std::string file)
        : _model(model), _file(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw LoadError(_file, "", field, reason);
    }

    // For attributes whose width may vary, such as colours with three or four channels; Floats
    // demands an exact width.
    int Components(int index, const std::string& field) const {
        return tinygltf::GetNumComponentsInType(
            static_cast<std::uint32_t>(Accessor(index, field).type));
    }

    // The accessor's elements as `components` floats each: floats as they are, normalized
    // unsigned bytes and shorts scaled to [0, 1].
    std::vector<float> Floats(int index, int components, const std::string& field) const {
        const tinygltf::Accessor& accessor = Accessor(index, field);
        if (Components(index, field) != components) {
            Fail(field, "expected " + std::to_string(components) + " components an element");
        }
        const bool normalized = accessor.normalized;
        const int type = accessor.componentType;
        // Whole numbers without the normalized flag are refused, since Component would scale them
        // as fractions.
        if (type != TINYGLTF_COMPONENT_TYPE_FLOAT &&
            !(normalized && (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                             type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT))) {
            Fail(field, "expected floats or normalized unsigned bytes or shorts");
        }
        std::vector<float> values;
        values.reserve(accessor.count * static_cast<std::size_t>(components));
        ForEachElement(accessor, field, [&](const unsigned char* element) {
            for (int i = 0; i < components; ++i) {
                values.push_back(Component(element, type, i));
            }
        });
        return values;
    }

    // `vertices` is the vertex count of the one primitive, and the returned indices still count
    // from that primitive's first vertex. With 4 vertices, index 3 passes and 4 fails.
    std::vector<std::uint32_t> Indices(int index, std::size_t vertices,
                                       const std::string& field) const {
        const tinygltf::Accessor& accessor = Accessor(index, field);
        const int type = accessor.componentType;
        if (accessor.type != TINYGLTF_TYPE_SCALAR ||
            (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
             type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
             type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
            Fail(field, "expected unsigned whole numbers");
        }
        std::vector<std::uint32_t> indices;
        indices.reserve(accessor.count);
        ForEachElement(accessor, field, [&](const unsigned char* element) {
            // Each width is widened to 32 bits, so the rest of the code knows one index type.
            const std::uint32_t value = Whole(element, type);
            if (value >= vertices) {
                Fail(field, "index " + std::to_string(value) + " names no vertex");
            }
            indices.push_back(value);
        });
        return indices;
    }

private:
    const tinygltf::Accessor& Accessor(int index, const std::string& field) const {
        // The sign is tested first, because a negative index would turn into a huge one in the
        // cast.
        if (index < 0 || static_cast<std::size_t>(index) >= _model.accessors.size()) {
            Fail(field, "names no accessor");
        }
        const tinygltf::Accessor& accessor = _model.accessors[static_cast<std::size_t>(index)];
        // A sparse accessor replaces some of its elements from a second place, which the plain
        // walk over one buffer view would miss.
        if (accessor.sparse.isSparse) {
            Fail(field, "sparse accessors are not read");
        }
        return accessor;
    }

    // Calls `read` with each element's first byte, once every element is known to lie inside
    // its buffer.
    template <class Read>
    void ForEachElement(const tinygltf::Accessor& accessor, const std::string& field,
                        Read read) const {
        if (accessor.bufferView < 0 ||
            static_cast<std::size_t>(accessor.bufferView) >= _model.bufferViews.size()) {
            Fail(field, "names no buffer view");
        }
        const tinygltf::BufferView& view =
            _model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= _model.buffers.size()) {
            Fail(field, "names no buffer");
        }
        const std::vector<unsigned char>& data =
            _model.buffers[static_cast<std::size_t>(view.buffer)].data;
        // The distance between the starts of two elements: the view's own stride if it has one,
        // else the packed element size; tinygltf gives -1 for an invalid one.
        const int stride = accessor.ByteStride(view);
        const auto elementSize = static_cast<std::size_t>(
            tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)) *
            tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)));
        // An empty accessor has to stop here, as `count - 1` below would wrap round at 0.
        if (stride <= 0 || accessor.count == 0) {
            Fail(field, stride <= 0 ? "has no valid stride" : "holds no elements");
        }
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a whole stride. Three elements of 12
        // bytes at stride 16 span 2 * 16 + 12 = 44 bytes, not 48.
        const std::size_t span =
            (accessor.count - 1) * static_cast<std::size_t>(stride) + elementSize;
        // `accessor.byteOffset` counts from the view's start and `start` from the buffer's, so
        // each is held against its own limit.
        if (accessor.byteOffset + span > view.byteLength || start + span > data.size() ||
            view.byteOffset + view.byteLength > data.size()) {
            Fail(field, "reaches past the end of its buffer");
        }
        for (std::size_t i = 0; i < accessor.count; ++i) {
            read(data.data() + start + i * static_cast<std::size_t>(stride));
        }
    }

    template <class T>
    static T At(const unsigned char* element, int i) {
        T value;
        // Copied instead of read through a cast pointer, as the element may not be aligned for T.
        std::memcpy(&value, element + static_cast<std::size_t>(i) * sizeof(T), sizeof(T));
        return value;
    }

    // Maps the largest whole number to exactly 1: a byte of 255 gives 1 and one of 51 gives 0.2.
    // The default case means floats, because Floats lets no other type through.
    static float Component(const unsigned char* element, int type, int i) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return static_cast<float>(At<std::uint8_t>(element, i)) / 255.0f;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return static_cast<float>(At<std::uint16_t>(element, i)) / 65535.0f;
            default:
                return At<float>(element, i);
        }
    }

    // The default case means 32-bit indices, the one type left after the check in Indices.
    static std::uint32_t Whole(const unsigned char* element, int type) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return At<std::uint8_t>(element, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return At<std::uint16_t>(element, 0);
            default:
                return At<std::uint32_t>(element, 0);
        }
    }

    const tinygltf::Model& _model;
    std::string _file;
};

// The merged vertex data of the primitives read so far.
struct Merged {
    std::vector<Vector3> Vertices;
    // Normals, Uvs and Colors each stay empty or grow in step with Vertices, as Mesh::SetData
    // requires.
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;
    // Indices into the merged Vertices, already in the engine's winding.
    std::vector<std::uint32_t> Indices;
};

// An optional attribute must be on every primitive or on none, so that it is one per vertex.
std::optional<int> Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                             std::size_t index, std::optional<bool>& everywhere,
                             const Reader& reader, const std::string& field) {
    // The first primitive finds `everywhere` unset and decides it; later ones must agree. If
    // primitive 0 has normals and primitive 1 has none, the failure names primitive 1.
    const auto found = primitive.attributes.find(name);
    const bool present = found != primitive.attributes.end();
    if (everywhere && *everywhere != present) {
        reader.Fail(field + "." + name, "must be on every primitive or on none (primitive " +
                                            std::to_string(index) + ")");
    }
    everywhere = present;
    return present ? std::optional<int>(found->second) : std::nullopt;
}

// What the primitives so far have settled for each optional attribute; unset before the first one.
// Read passes the same instance to every AddPrimitive call, or a mismatch would go unnoticed.
struct Present {
    std::optional<bool> Normals;
    std::optional<bool> Uvs;
    std::optional<bool> Colors;
};

// Appends one primitive to `merged`: the positions first, whose number every other attribute is
// checked against, then the optional attributes, then the triangles.
void AddPrimitive(const tinygltf::Primitive& primitive, std::size_t index, const Reader& reader,
                  Present& present, Merged& merged) {
    const std::string field = "meshes[0].primitives[" + std::to_string(index) + "]";
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        reader.Fail(field + ".mode", "only triangles are read");
    }
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) {
        reader.Fail(field + ".attributes", "has no POSITION");
    }
    const std::string attributes = field + ".attributes";
    const std::vector<float> positions =
        reader.Floats(position->second, 3, attributes + ".POSITION");
    // Taken before this primitive's vertices are appended, so that it is the offset for its
    // indices.
    const std::size_t first = merged.Vertices.size();
    const std::size_t count = positions.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        merged.Vertices.push_back(
            Mirrored({positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]}));
    }
    if (const auto normal =
            Attribute(primitive, "NORMAL", index, present.Normals, reader, attributes)) {
        const std::vector<float> normals = reader.Floats(*normal, 3, attributes + ".NORMAL");
        // Both lists hold three floats per element, so equal lengths mean one normal per vertex.
        if (normals.size() != positions.size()) {
            reader.Fail(attributes + ".NORMAL", "expected one per vertex");
        }
        for (std::size_t i = 0; i < count; ++i) {
            merged.Normals.push_back(
                Mirrored({normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]}));
        }
    }
    if (const auto uv =
            Attribute(primitive, "TEXCOORD_0", index, present.Uvs, reader, attributes)) {
        const std::vector<float> uvs = reader.Floats(*uv, 2, attributes + ".TEXCOORD_0");
        if (uvs.size() != count * 2) {
            reader.Fail(attributes + ".TEXCOORD_0", "expected one per vertex");
        }
        for (std::size_t i = 0; i < count; ++i) {
            // glTF measures v from the top of the picture, so it is turned over: 0.25 becomes
            // 0.75. Write undoes it in the same way.
            merged.Uvs.push_back({uvs[i * 2], 1.0f - uvs[i * 2 + 1]});
        }
    }
    if (const auto colour =
            Attribute(primitive, "COLOR_0", index, present.Colors, reader, attributes)) {
        const std::string colours = attributes + ".COLOR_0";
        // Read before the values, since glTF allows both RGB and RGBA here and Floats must be told
        // which to expect.
        const int channels = reader.Components(*colour, colours);
        if (channels != 3 && channels != 4) {
            reader.Fail(colours, "expected red, green, blue and maybe alpha");
        }
        const std::vector<float> values = reader.Floats(*colour, channels, colours);
        if (values.size() != count * static_cast<std::size_t>(channels)) {
            reader.Fail(colours, "expected one per vertex");
        }
        for (std::size_t i = 0; i < values.size(); i += static_cast<std::size_t>(channels)) {
            // Colours without an alpha channel become opaque.
            merged.Colors.emplace_back(values[i], values[i + 1], values[i + 2],
                                       channels == 4 ? values[i + 3] : 1.0f);
        }
    }
    std::vector<std::uint32_t> indices;
    // A negative index means that the primitive has no index list. Its vertices then form
    // triangles in their order: six give 0, 1, 2 and 3, 4, 5.
    if (primitive.indices >= 0) {
        indices = reader.Indices(primitive.indices, count, field + ".indices");
    } else {
        indices.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            indices[i] = static_cast<std::uint32_t>(i);
        }
    }
    // Checked before the loop below, which reads three indices at a time.
    if (indices.size() % 3 != 0) {
        reader.Fail(field + ".indices", "expected three per triangle");
    }
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Mirrored, the winding turns: a, c, b keeps the front face in front.
        for (const std::size_t k : {i, i + 2, i + 1}) {
            // `first` moves the index from the primitive to the merged list. With 4 vertices
            // already there, triangle 0, 1, 2 is stored as 4, 6, 5.
            merged.Indices.push_back(static_cast<std::uint32_t>(first + indices[k]));
        }
    }
}

// --- writing ---

class Writer {
public:
    // Creates the model's one buffer, to which every Add appends.
    explicit Writer(tinygltf::Model& model) : _model(model) { _model.buffers.emplace_back(); }

    // Appends the values as one accessor of `count` elements over a buffer view of its own.
    template <class T>
    int Add(const std::vector<T>& values, std::size_t count, int type, int componentType,
            int target, bool normalized = false) {
        // `count` is in elements, not values: 4 positions are 12 floats, so `count` is 4 and the
        // view is 48 bytes long.
        std::vector<unsigned char>& data = _model.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // Noted before the buffer grows: the old end is where the new view begins.
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        data.resize(data.size() + view.byteLength);
        std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);
        _model.bufferViews.push_back(view);

        tinygltf::Accessor accessor;
        // The view was pushed just above, so it is the last one.
        accessor.bufferView = static_cast<int>(_model.bufferViews.size() - 1);
        accessor.byteOffset = 0;
        accessor.count = count;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.normalized = normalized;
        _model.accessors.push_back(accessor);
        // The accessor's index is what the primitive's attributes and `indices` refer to.
        return static_cast<int>(_model.accessors.size() - 1);
    }

    // The accessor of the latest Add. Fill it in before the next Add, which makes another one the
    // last and may move them all.
    tinygltf::Accessor& Last() { return _model.accessors.back(); }

private:
    tinygltf::Model& _model;
};

// Mirrors each vector back into glTF's frame on the way: (1, 2, 3) becomes -1, 2, 3.
std::vector<float> Flattened(std::span<const Vector3> vectors) {
    std::vector<float> values;
    values.reserve(vectors.size() * 3);
    for (const Vector3& v : vectors) {
        const Vector3 mirrored = Mirrored(v);
        values.insert(values.end(), {mirrored.x, mirrored.y, mirrored.z});
    }
    return values;
}

// Clamping first keeps the result within a byte: 1.2 gives 255. Rounding is to the nearest, so
// 0.5, which is 127.5 in bytes, gives 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Mesh MeshFile::Read(std::span<const unsigned char> bytes, const std::string& name,
                    const std::string& file) {
    // The loader takes the length as an unsigned int, so a longer input would have its length cut
    // short in the cast below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        throw LoadError(file, "", "", "the file is too large");
    }
    tinygltf::TinyGLTF loader;
    // Both replacements must be in place before loading, as the loader resolves buffers and images
    // while it parses.
    loader.SetFsCallbacks(NoFiles());
    loader.SetImageLoader(&SkipImage, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                     static_cast<unsigned int>(bytes.size()))) {
        throw LoadError(file, "", "", "not a glTF binary file: " + error);
    }
    const Reader reader(model, file);
    // Only the first mesh counts. Nodes are not looked at, so a transform on a node has no effect
    // on the vertices.
    if (model.meshes.empty() || model.meshes[0].primitives.empty()) {
        reader.Fail("meshes", "the file holds no mesh");
    }
    Merged merged;
    Present present;
    const auto& primitives = model.meshes[0].primitives;
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        AddPrimitive(primitives[i], i, reader, present, merged);
    }
    Mesh mesh(name);
    // Attributes that no primitive has arrive empty, and SetData fills in its defaults. The checks
    // in AddPrimitive already cover the rules on counts and indices, so a faulty file ends in a
    // LoadError and not in SetData's std::invalid_argument.
    mesh.SetData(std::move(merged.Vertices), std::move(merged.Indices), std::move(merged.Normals),
                 std::move(merged.Uvs), std::move(merged.Colors));
    return mesh;
}

std::vector<unsigned char> MeshFile::Write(const Mesh& mesh) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Maze Mouse";
    Writer writer(model);
    const auto vertices = static_cast<std::size_t>(mesh.VertexCount());
    // Checked before the bounds and the accessors are made, which need at least one vertex to
    // describe.
    if (vertices == 0) {
        throw std::invalid_argument("MeshFile::Write: the mesh \"" + mesh.Name() +
                                    "\" has no vertices, and a glTF accessor needs one");
    }

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] =
        writer.Add(Flattened(mesh.Vertices()), vertices, TINYGLTF_TYPE_VEC3,
                   TINYGLTF_COMPONENT_TYPE_FLOAT, ArrayBuffer);
    // Required of positions: their bounds.
    const Vector3 min = mesh.LocalBounds().min();
    const Vector3 max = mesh.LocalBounds().max();
    // Negating x swaps its ends: a range of -1 to 3 becomes -3 to 1, so the new minimum comes from
    // the old maximum. This must stay ahead of the normals' Add, while the positions are still the
    // last accessor.
    writer.Last().minValues = {-max.x, min.y, min.z};
    writer.Last().maxValues = {-min.x, max.y, max.z};
    // Written without a test for emptiness, since SetData leaves every mesh with one normal per
    // vertex.
    primitive.attributes["NORMAL"] =
        writer.Add(Flattened(mesh.Normals()), vertices, TINYGLTF_TYPE_VEC3,
                   TINYGLTF_COMPONENT_TYPE_FLOAT, ArrayBuffer);
    // Left out when all are zero, the value that reading fills in for missing uvs.
    if (std::any_of(mesh.Uvs().begin(), mesh.Uvs().end(),
                    [](const Vector2& uv) { return uv.x != 0 || uv.y != 0; })) {
        std::vector<float> uvs;
        for (const Vector2& uv : mesh.Uvs()) {
            uvs.insert(uvs.end(), {uv.x, 1.0f - uv.y});
        }
        primitive.attributes["TEXCOORD_0"] = writer.Add(uvs, vertices, TINYGLTF_TYPE_VEC2,
                                                        TINYGLTF_COMPONENT_TYPE_FLOAT, ArrayBuffer);
    }
    // Left out when all are white, again the default on reading. Otherwise colours are stored as
    // bytes, so values outside 0 to 1 are clamped and the rest rounded.
    if (std::any_of(mesh.Colors().begin(), mesh.Colors().end(),
                    [](const Color& c) { return c != Color::white(); })) {
        std::vector<std::uint8_t> colours;
        for (const Color& c : mesh.Colors()) {
            colours.insert(colours.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
        }
        // The normalized flag is needed for the bytes to be read as fractions; Floats refuses them
        // without it.
        primitive.attributes["COLOR_0"] =
            writer.Add(colours, vertices, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                       ArrayBuffer, true);
    }
    // Last, as two-byte indices may leave the buffer off a four-byte boundary.
    std::vector<std::uint32_t> indices(mesh.Indices().begin(), mesh.Indices().end());
    // Turns the winding to match the mirrored positions. Triangle 0, 1, 2 is written as 0, 2, 1,
    // and reading swaps it back.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::swap(indices[i + 1], indices[i + 2]);
    }
    // With 65535 vertices the highest index is 65534, so the short type's top value, which glTF
    // keeps out of index lists, is not used.
    if (vertices <= std::numeric_limits<std::uint16_t>::max()) {
        const std::vector<std::uint16_t> shorts(indices.begin(), indices.end());
        primitive.indices = writer.Add(shorts, shorts.size(), TINYGLTF_TYPE_SCALAR,
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, ElementArrayBuffer);
    } else {
        primitive.indices = writer.Add(indices, indices.size(), TINYGLTF_TYPE_SCALAR,
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, ElementArrayBuffer);
    }

    tinygltf::Mesh gltfMesh;
    gltfMesh.name = mesh.Name();
    gltfMesh.primitives.push_back(primitive);
    model.meshes.push_back(gltfMesh);
    // A node in a default scene places the mesh for programs that start from the scene; Read goes
    // straight to the mesh.
    tinygltf::Node node;
    node.mesh = 0;
    node.name = mesh.Name();
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes.push_back(0);
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    std::ostringstream out;
    // The two flags turn off pretty printing and choose the binary container, the form Read
    // expects.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, out, false, true);
    const std::string text = std::move(out).str();
    return {text.begin(), text.end()};
}

}  // namespace mm
