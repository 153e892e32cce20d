/*
 * Draws a text with inline pictures and clickable links. ParseText turns icon names into
 * placeholder quads and link tags into coloured labels, and works out which mesh vertices belong
 * to each. OnPopulateMesh builds the mesh from that text, then takes the picture positions and
 * link boxes from its vertices. LateUpdate puts child images on those positions, and a click is
 * tested against the boxes. The indexes rest on four vertices per drawn glyph and none for tags or
 * white space, so ParseText and RemovalPattern must agree with what the text generator draws.
 */
#include "game/presentation/popups/MoreText.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Color32.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace mm::game {

namespace {

// White space as the text layout skips it: it makes no glyph. (A bare \s would miss the
// no-break and typographic spaces that translations use.)
constexpr std::string_view GlyphlessSpace = R"([\t\n\v\f\r \x{A0}\x{2000}-\x{200A}\x{3000}])";

// Lets a dot match a line break too, so a link label that runs over two lines is still found.
RE2::Options SingleLine() {
    RE2::Options options;
    options.set_dot_nl(true);
    return options;
}

// Matches the placeholder that ParseText writes, such as <quad src=coin size=24 width=1 />. The
// first group is the icon name by which UpdateIcons finds the entry in Icons, so a change to the
// format there needs the same change here and in RemovalPattern.
const RE2& IconPattern() {
    static const RE2 s_pattern(R"(<quad src=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)",
                               SingleLine());
    return s_pattern;
}

// The first group is the address, which ends at white space or at the closing bracket and may
// carry quotes; the second is the label, which ends at the first closing tag.
const RE2& LinkPattern() {
    static const RE2 s_pattern(R"(<a href=([^>\r\n\s]+)>(.*?)(</a>))", SingleLine());
    return s_pattern;
}

// Everything that yields no glyph in the mesh.
const RE2& RemovalPattern() {
    static const RE2 s_pattern(
        std::string(R"(<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|)"
                    R"(<material=.*?>|</material>|)"
                    R"(<quad src=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />|)"
                    R"(<a href=([^>\r\n\s]+)>|</a>|)") +
            std::string(GlyphlessSpace),
        SingleLine());
    return s_pattern;
}

// The groups are views into the searched text, so a match must not outlive that text or be used
// after it changes.
struct Match {
    std::size_t begin = 0;  // bytes
    std::size_t end = 0;
    std::vector<std::string_view> groups;
};

std::vector<Match> FindAll(const RE2& pattern, std::string_view text) {
    const int groups = pattern.NumberOfCapturingGroups();
    std::vector<re2::StringPiece> found(static_cast<std::size_t>(groups) + 1);
    std::vector<Match> matches;
    std::size_t from = 0;
    while (from <= text.size() &&
           pattern.Match(text, from, text.size(), RE2::UNANCHORED, found.data(), groups + 1)) {
        Match match;
        match.begin = static_cast<std::size_t>(found[0].data() - text.data());
        match.end = match.begin + found[0].size();
        for (std::size_t g = 1; g < found.size(); ++g) {
            match.groups.emplace_back(found[g].data(), found[g].size());
        }
        // An empty match moves the search on by one byte; otherwise it would be found at the same
        // place forever.
        from = match.end > match.begin ? match.end : match.end + 1;
        matches.push_back(std::move(match));
    }
    return matches;
}

// In UTF-8 the second and later bytes of a character have the top bits 10. For the bytes C3 A9
// (one accented letter) only A9 passes this test, so the pair counts as one character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CharCount(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The character position of every byte offset of the text (one more for its end).
std::vector<int> CharPositions(std::string_view text) {
    // An accented two-byte letter followed by "!" gives 0, 1, 1, 2: the first byte of a character
    // holds its own position, a continuation byte already that of the next. Matches are found in
    // bytes while glyphs are counted in characters, and this table converts between them.
    std::vector<int> positions(text.size() + 1, 0);
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        positions[i] = characters;
        if (!IsContinuationByte(text[i])) {
            ++characters;
        }
    }
    positions[text.size()] = characters;
    return positions;
}

// A stretch of the rewritten text that draws no glyph, in characters; a placeholder quad draws
// one.
struct Glyphless {
    int start = 0;
    int length = 0;
};

std::vector<Glyphless> GlyphlessStretches(std::string_view text) {
    const std::vector<int> positions = CharPositions(text);
    std::vector<Glyphless> stretches;
    for (const Match& match : FindAll(RemovalPattern(), text)) {
        const int start = positions[match.begin];
        const int length = positions[match.end] - start;
        const bool quad = text.substr(match.begin).starts_with("<quad");
        // A quad tag of 30 characters counts as 29 without a glyph, which leaves the one glyph its
        // placeholder draws.
        stretches.push_back({start, quad ? length - 1 : length});
    }
    return stretches;
}

// The stretches are in text order, so the sum can stop at the first one that doesn't start before
// the position. In "a <b>bc" the letter b is character 5; the space (1) and the tag (3) lie before
// it, which makes it glyph 5 - 4 = 1.
int GlyphlessBefore(const std::vector<Glyphless>& stretches, int position) {
    int total = 0;
    for (const Glyphless& stretch : stretches) {
        if (stretch.start >= position) {
            break;
        }
        total += stretch.length;
    }
    return total;
}

void ReplaceAll(std::string& text, std::string_view name, std::string_view with) {
    // The search goes on behind the inserted text. The placeholder contains the icon's name
    // itself, so searching from the same place again would never end.
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + with.size())) {
        text.replace(at, name.size(), with);
    }
}

// Strips the quotes at both ends and keeps those inside; a text of nothing but quotes becomes
// empty.
std::string TrimQuotes(std::string_view text) {
    const std::size_t first = text.find_first_not_of('"');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of('"') - first + 1));
}

// Eight digits with alpha last, the order the rich text colour tag takes: opaque red is FF0000FF.
std::string HexOf(const Color& colour) {
    const Color32 c(colour);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Vector2 PositionOf(const UiVertex& vertex) {
    return {vertex.Position.x, vertex.Position.y};
}

}  // namespace

float MoreText::ActualFontSize() {
    // Asked for first because a mesh build is what records the best fit size that is read next.
    Mesh();
    return sizeOfLastBuild();
}

// Without best fit, or with no best fit size recorded, this is the set font size. Otherwise pixels
// become units with the fraction cut off: 45 pixels at 2 pixels per unit give 22.
float MoreText::sizeOfLastBuild() const {
    if (!ResizeTextForBestFit() || _bestFitPixels <= 0) {
        return static_cast<float>(FontSize());
    }
    return std::trunc(static_cast<float>(_bestFitPixels) / PixelsPerUnit());
}

void MoreText::OpenURL(const std::string& hrefName) {
    if (!PlatformServices::IsInstalled()) {
        Log::Error("OpenURL: no platform services are installed to open a link with");
        return;
    }
    PlatformServices::Instance().UrlOpener().OpenUrl(hrefName);
}

void MoreText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    // A new mesh may move the placeholders, so the pictures are laid out again in the next
    // LateUpdate.
    _updateIcons = true;
}

// Measured on the rewritten text: the link tags take no room, the icons a placeholder's (sized
// by the last build, so a new best fit size is a new measure).
Vector2 MoreText::MeasureSize(bool wrap) {
    return PreferredSizeOf(ParseText(), wrap);
}

void MoreText::setBestFitPixels(int pixels) {
    // Builds call this once or twice each, so only a real change is passed on as a change of size.
    if (_bestFitPixels != pixels) {
        _bestFitPixels = pixels;
        SizeChanged();
    }
}

// Returns the rewritten text and, as a side effect, refreshes _hrefs and _iconStartIndexes for it,
// first in characters and at the end in vertices. Measuring, mesh building and icon layout all
// call it, so it must give the same result when repeated. The first call after ResetHrefs creates
// the link records; later calls only move their ranges.
std::string MoreText::ParseText() {
    std::string text = GetText();
    const std::string size = fmt::format("{}", static_cast<int>(sizeOfLastBuild()));
    for (const Icon& icon : Icons) {
        if (!icon.name.empty()) {
            ReplaceAll(text, icon.name,
                       fmt::format("<quad src={0} size={1} width=1 />", icon.name, size));
        }
    }

    std::string output;
    int outputCharacters = 0;
    const auto append = [&](std::string_view piece) {
        output += piece;
        outputCharacters += CharCount(piece);
    };
    std::size_t copied = 0;
    std::size_t links = 0;
    for (const Match& link : FindAll(LinkPattern(), text)) {
        append(std::string_view(text).substr(copied, link.begin - copied));
        append("<color=#" + HexOf(LinkColor) + ">");
        const std::string_view label = link.groups[1];
        const int start = outputCharacters;
        // The end is the label's last character, not the one behind it, so an empty label ends one
        // before its start.
        const int end = start + CharCount(label) - 1;
        if (_isInitializing) {
            _hrefs.push_back({start, end, TrimQuotes(link.groups[0]), {}});
        } else if (links < _hrefs.size()) {
            _hrefs[links].startIndex = start;
            _hrefs[links].endIndex = end;
        }
        ++links;
        append(label);
        append("</color>");
        copied = link.end;
    }
    append(std::string_view(text).substr(copied));
    _isInitializing = false;

    // Taken from the finished output rather than the source text, because the colour tags added
    // above also draw nothing and must be counted.
    const std::vector<Glyphless> glyphless = GlyphlessStretches(output);
    const std::vector<int> positions = CharPositions(output);
    _iconStartIndexes.clear();
    for (const Match& quad : FindAll(IconPattern(), output)) {
        const int at = positions[quad.begin];
        // The index of the placeholder's last vertex. In "Hi " followed by a quad, the quad starts
        // at character 3 with one space before it, so it is glyph 2 with vertices 8 to 11, and 2 *
        // 4 + 3 = 11 is stored.
        _iconStartIndexes.push_back((at - GlyphlessBefore(glyphless, at)) * 4 + 3);
    }
    // Only the links of this text: converting a position twice would read vertices as
    // characters.
    for (std::size_t i = 0; i < std::min(links, _hrefs.size()); ++i) {
        Hyperlink& href = _hrefs[i];
        // For "Go " and a link labelled "here", the label covers characters 20 to 23, behind one
        // space and a 17-character colour tag. Subtracting 18 gives glyphs 2 to 5, hence vertices
        // 8 to 23.
        const int s = GlyphlessBefore(glyphless, href.startIndex);
        const int t = GlyphlessBefore(glyphless, href.endIndex);
        href.startIndex = (href.startIndex - s) * 4;
        href.endIndex = (href.endIndex - t) * 4 + 3;
    }
    return output;
}

void MoreText::OnPopulateMesh(TextMesh& mesh) {
    // Remembered because ParseText sizes the placeholders before best fit has chosen. If they went
    // in at 20 and the build settles on 16, the text is generated once more with 16; there is no
    // third try.
    const float quadSize = sizeOfLastBuild();
    mesh = Generate(ParseText());
    setBestFitPixels(mesh.FontSizeUsedForBestFit);
    if (sizeOfLastBuild() != quadSize && !_iconStartIndexes.empty()) {
        // The placeholders were sized for the size best fit chose before.
        mesh = Generate(ParseText());
        setBestFitPixels(mesh.FontSizeUsedForBestFit);
    }
    // Folding comes before boxing, so a placeholder inside a link label adds just its first corner
    // to the link's box.
    placeIcons(mesh);
    boxLinks(mesh);
    // LateUpdate clears this after UpdateIcons returns, so a build set off from there doesn't
    // demand another pass.
    _updateIcons = true;
}

// The centre of each placeholder, and the placeholder folded to a point so it draws nothing.
void MoreText::placeIcons(TextMesh& mesh) {
    _iconPositions.clear();
    std::vector<UiVertex>& vertices = mesh.Vertices;
    const float half = sizeOfLastBuild() * 0.5f;
    for (const int last : _iconStartIndexes) {
        // A mesh shorter than the text has no vertices for the last placeholders. The indexes
        // ascend, so only trailing ones are skipped and the positions kept still line up with the
        // quads.
        if (last < 3 || last >= static_cast<int>(vertices.size())) {
            continue;
        }
        const Vector2 corner = PositionOf(vertices[static_cast<std::size_t>(last)]);
        // The last vertex is the lower left corner, so half the font size on both axes reaches the
        // centre: a corner at (100, -10) with size 20 gives (110, 0) before the offset.
        _iconPositions.push_back({corner.x + half + IconOffset.x, corner.y + half + IconOffset.y});
        const Vector3 first = vertices[static_cast<std::size_t>(last - 3)].Position;
        for (int v = last - 2; v <= last; ++v) {
            vertices[static_cast<std::size_t>(v)].Position = first;
        }
    }
}

// A box per line: a vertex left of the box starts the next line.
void MoreText::boxLinks(const TextMesh& mesh) {
    const std::vector<UiVertex>& vertices = mesh.Vertices;
    const int count = static_cast<int>(vertices.size());
    for (Hyperlink& href : _hrefs) {
        href.boxes.clear();
        // A link that starts beyond the mesh keeps no box and can't be clicked.
        if (href.startIndex < 0 || href.startIndex >= count) {
            continue;
        }
        Vector2 min = PositionOf(vertices[static_cast<std::size_t>(href.startIndex)]);
        Vector2 max = min;
        for (int v = href.startIndex + 1; v < href.endIndex && v < count; ++v) {
            const Vector2 p = PositionOf(vertices[static_cast<std::size_t>(v)]);
            if (p.x < min.x) {
                href.boxes.push_back(Rect::MinMaxRect(min.x, min.y, max.x, max.y));
                min = max = p;
                continue;
            }
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        href.boxes.push_back(Rect::MinMaxRect(min.x, min.y, max.x, max.y));
    }
}

// Each pass gives every picture its icon's sprite, size and offset, so the pictures follow a
// change of the size best fit chose.
void MoreText::UpdateIcons() {
    // The mesh comes first, since its build fills _iconPositions, which the loop below reads.
    Mesh();
    _outputText = ParseText();
    const std::vector<Match> quads = FindAll(IconPattern(), _outputText);
    const float size = sizeOfLastBuild() * IconScale;
    for (std::size_t k = 0; k < quads.size(); ++k) {
        // Pictures may have been destroyed from outside; their dead references go before the list
        // is counted. An empty list then adopts the images already below this object instead of
        // creating new ones.
        std::erase_if(_images, [](const Ref<Image>& image) { return !image; });
        if (_images.empty()) {
            for (Image* image : GetComponentsInChildren<Image>(true)) {
                _images.emplace_back(image);
            }
        }
        // One new picture per pass is enough, because pass k needs only k + 1 of them: three quads
        // and no pictures give one, two and three.
        if (_images.size() < quads.size()) {
            addPicture();
        }
        Image& picture = *_images[k];
        Vector2 offset;
        const auto icon = std::find_if(Icons.begin(), Icons.end(), [&](const Icon& candidate) {
            return candidate.name == quads[k].groups[0];
        });
        // A quad written directly into the text may name no entry of Icons. Its picture then keeps
        // its sprite and size and is placed without an offset.
        if (icon != Icons.end()) {
            if (picture.GetSprite() != icon->sprite) {
                picture.SetSprite(icon->sprite);
            }
            picture.SetPreserveAspect(true);
            RectTransform& rect = picture.GetRectTransform();
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size * icon->scale.x);
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size * icon->scale.y);
            offset = icon->offset;
        }
        picture.SetEnabled(true);
        // There can be fewer positions than quads when the mesh was cut short; such a picture
        // stays where it was.
        if (k < _iconPositions.size()) {
            picture.GetRectTransform().SetAnchoredPosition(_iconPositions[k] + offset);
        }
    }
    // Surplus pictures are only queued here and leave the list; LateUpdate destroys their objects.
    for (std::size_t k = quads.size(); k < _images.size(); ++k) {
        removePicture(_images[k]);
    }
    _images.resize(std::min(_images.size(), quads.size()));
}

// At the text's pivot, so that its anchored position is in the mesh's coordinates.
Image& MoreText::addPicture() {
    SceneObject& object = SceneObject::Create("Icon", &GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    const Vector2 pivot = GetRectTransform().Pivot();
    rect.SetAnchorMin(pivot);
    rect.SetAnchorMax(pivot);
    rect.SetAnchoredPosition({0, 0});
    auto& image = object.AddComponent<Image>();
    // Pointer events pass through the picture to the text, so a link under an icon can still be
    // clicked.
    image.SetRaycastTarget(false);
    _images.emplace_back(&image);
    return image;
}

void MoreText::removePicture(const Ref<Image>& picture) {
    if (!picture) {
        return;
    }
    const Ref<SceneObject> object(&picture->GetSceneObject());
    // An object is queued once, even if it is handed in again before the queue is emptied.
    if (std::find(_toRemove.begin(), _toRemove.end(), object) == _toRemove.end()) {
        _toRemove.push_back(object);
    }
}

void MoreText::LateUpdate() {
    if (GetText() != _oldText) {
        ResetHrefs();
        _updateIcons = true;
    }
    // UpdateIcons runs before the queue is emptied, so the pictures it gives up are destroyed in
    // the same pass.
    const std::lock_guard<std::mutex> guard(_lock);
    if (_updateIcons) {
        UpdateIcons();
        _updateIcons = false;
    }
    for (const Ref<SceneObject>& object : _toRemove) {
        if (object) {
            Object::Destroy(object.Get());
        }
    }
    _toRemove.clear();
}

// Forgets the links of the old text. The raised flag makes the next ParseText record addresses
// again; without it that call would find no records to update and the new links would be lost.
void MoreText::ResetHrefs() {
    _oldText = GetText();
    _hrefs.clear();
    _isInitializing = true;
}

void MoreText::OnEnable() {
    SetSupportRichText(true);
    for (const Ref<Image>& picture : _images) {
        if (picture) {
            picture->SetEnabled(true);
        }
    }
    _updateIcons = true;
    // The handle is kept for OnDisable to remove this listener. Without that pairing each new
    // enabling would add another, and one click would open the address several times.
    _openUrl = OnLinkClick.AddListener([this](const std::string& href) { OpenURL(href); });
}

void MoreText::OnDisable() {
    for (const Ref<Image>& picture : _images) {
        if (picture) {
            picture->SetEnabled(false);
        }
    }
    OnLinkClick.RemoveListener(_openUrl);
}

void MoreText::Start() {
    _button = GetComponent<Button>();
    ResetHrefs();
}

void MoreText::OnPointerClick(PointerEventData& eventData) {
    // The boxes were taken from mesh vertices, so the click is brought into the text's local space
    // before it is compared. The first box that contains it decides, and a click outside them does
    // nothing.
    const Vector3 local =
        GetTransform().InverseTransformPoint({eventData.Position.x, eventData.Position.y, 0});
    for (const Hyperlink& href : _hrefs) {
        for (const Rect& box : href.boxes) {
            if (box.Contains({local.x, local.y})) {
                // A copy: a listener may rebuild the links.
                const std::string address = href.name;
                OnLinkClick.Invoke(address);
                return;
            }
        }
    }
}

bool MoreText::buttonIsLive() const {
    return _button && _button->IsActiveAndEnabled();
}

void MoreText::tintPictures(const Color& colour) {
    for (const Ref<Image>& picture : _images) {
        if (picture) {
            picture->SetColor(colour);
        }
    }
}

// The pictures take the look of the button the text is the caption of, if it has one.
void MoreText::tintLikeButton(bool highlighted) {
    if (!_images.empty() && buttonIsLive()) {
        const ColorBlock& colours = _button->Colors();
        tintPictures(highlighted ? colours.HighlightedColor : colours.NormalColor);
    }
}

void MoreText::OnPointerEnter(PointerEventData&) {
    tintLikeButton(true);
}

void MoreText::OnSelect() {
    tintLikeButton(true);
}

void MoreText::OnDeselect() {
    tintLikeButton(false);
}

void MoreText::OnPointerExit(PointerEventData&) {
    if (!_images.empty()) {
        // Unlike tintLikeButton, this also acts without a live button and then gives the pictures
        // the text's own colour.
        tintPictures(buttonIsLive() ? _button->Colors().NormalColor : GetColor());
    }
}

}  // namespace mm::game
