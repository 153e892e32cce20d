#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ListenerId.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mm::game {

// A text with two kinds of mark-up beyond rich text: links, written
// `<a href=ADDRESS>label</a>`, drawn in LinkColor and clickable (OnLinkClick gets the address,
// and while the control is enabled the address is opened), and icons: each name of the icon
// table in the text is drawn as that icon's picture in the flow of the text.
//
// Three passes: the text is rewritten into rich text (coloured runs, placeholder quads); the
// built mesh tells where each link and placeholder landed (four vertices per visible glyph);
// after the frame's updates one picture per icon is laid over its placeholder. Pictures under
// the text (or on its object) are taken into the icon pool when the pool is empty, so a text
// with icons carries no other pictures.
class MoreText : public Text,
                 public IPointerClickHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    struct Icon {
        // The text the picture stands for.
        std::string name;
        std::shared_ptr<const Sprite> sprite;
        Vector2 offset;
        // Multiplies the picture's size per axis.
        Vector2 scale{1, 1};
    };

    struct Hyperlink {
        // While the text is rewritten, character positions in the rewritten text; afterwards
        // the first vertex of the link's first visible glyph and the last of its last one.
        int startIndex = 0;
        int endIndex = 0;
        // The address.
        std::string name;
        // One per line the link spans, in the control's local coordinates.
        std::vector<Rect> boxes;
    };

    using LinkClickEvent = Event<const std::string&>;

    std::vector<Icon> Icons;
    float IconScale = 1;
    Vector2 IconOffset;
    Color LinkColor{0, 0, 1, 1};
    LinkClickEvent OnLinkClick;

    // The rewritten text of the last picture pass.
    const std::string& OutputText() const { return _outputText; }
    // With best fit, the size the text was built at, in interface units (whole ones);
    // otherwise the font size.
    float ActualFontSize();
    const std::vector<Hyperlink>& Hyperlinks() const { return _hrefs; }

    // Opens the address with the platform's opener (only http and https addresses are).
    virtual void OpenURL(const std::string& hrefName);

    void SetVerticesDirty() override;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;
    void OnPopulateMesh(TextMesh& mesh) override;
    Vector2 MeasureSize(bool wrap) override;

    std::string ParseText();
    void UpdateIcons();

private:
    void ResetHrefs();
    float sizeOfLastBuild() const;
    void setBestFitPixels(int pixels);
    void placeIcons(TextMesh& mesh);
    void boxLinks(const TextMesh& mesh);
    Image& addPicture();
    void removePicture(const Ref<Image>& picture);
    void tintPictures(const Color& colour);
    void tintLikeButton(bool highlighted);
    bool buttonIsLive() const;

    std::vector<Hyperlink> _hrefs;
    std::vector<Ref<Image>> _images;
    std::vector<Ref<SceneObject>> _toRemove;
    std::vector<Vector2> _iconPositions;
    std::vector<int> _iconStartIndexes;
    std::mutex _lock;
    Ref<Button> _button;
    std::string _oldText;
    bool _isInitializing = true;
    bool _updateIcons = false;
    std::string _outputText;
    // The screen pixel size best fit chose at the last build; 0 before the first.
    int _bestFitPixels = 0;
    ListenerId _openUrl;
};

}  // namespace mm::game
