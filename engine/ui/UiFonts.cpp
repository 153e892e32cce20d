/*
 * Finds the default family's faces on the first request and keeps them for the rest of the
 * program. Both public methods read that one set, and a style without a font file is filled with
 * the regular face.
 */
#include "engine/ui/UiFonts.h"

#include <array>
#include <filesystem>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"

namespace mm {

namespace {

struct Faces {
    std::shared_ptr<Font> Regular;
    std::array<std::shared_ptr<Font>, 3> Styles;  // bold, italic, bold italic
};

// The oblique faces sit beside the regular one ("DejaVuSans-Oblique.ttf").
std::shared_ptr<Font> Sibling(const std::filesystem::path& regular, const std::string& suffix) {
    if (regular.empty()) {
        return nullptr;
    }
    const std::filesystem::path file =
        regular.parent_path() / (regular.stem().string() + suffix + regular.extension().string());
    std::error_code error;
    return std::filesystem::exists(file, error) ? Font::Load(file) : nullptr;
}

const Faces& DefaultFaces() {
    // The initialiser runs once, even with several threads; a failed load is kept too, so it is
    // not tried again.
    static const Faces s_faces = [] {
        Faces faces;
        faces.Regular = Font::LoadDefault(FontWeight::Regular);
        if (faces.Regular == nullptr) {
            return faces;
        }
        const std::filesystem::path regular = FontLocator::Find(FontWeight::Regular);
        faces.Styles[0] = Font::LoadDefault(FontWeight::Bold);
        faces.Styles[1] = Sibling(regular, "-Oblique");
        faces.Styles[2] = Sibling(regular, "-BoldOblique");
        for (auto& face : faces.Styles) {
            if (face == nullptr) {
                face = faces.Regular;
            }
        }
        return faces;
    }();
    return s_faces;
}

}  // namespace

std::shared_ptr<Font> UiFonts::Default() {
    return DefaultFaces().Regular;
}

std::shared_ptr<Font> UiFonts::Styled(const std::shared_ptr<Font>& regular, bool bold,
                                      bool italic) {
    const Faces& faces = DefaultFaces();
    // Compared by pointer, so the same font file loaded separately counts as a font of its own and
    // comes back unchanged.
    if (regular == nullptr || regular != faces.Regular || (!bold && !italic)) {
        return regular;
    }
    return faces.Styles[bold && italic ? 2 : italic ? 1 : 0];
}

}  // namespace mm
