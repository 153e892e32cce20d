/*
 * Static front of the GuiContext owned by the engine's GuiSystem. Each call passes its own name to
 * Context, which finds the system afresh and throws unless a pass is running, then hands the work
 * on. No state is kept here.
 */
#include "engine/render/Gui.h"

#include <stdexcept>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/render/GuiSystem.h"

namespace mm {

namespace {

GuiContext& Context(const char* call) {
    GuiSystem* system = Engine::FindSystem<GuiSystem>();
    if (system == nullptr || !system->Context().InPass()) {
        throw std::logic_error(std::string(call) +
                               ": only inside an overlay callback of the GuiSystem");
    }
    return system->Context();
}

}  // namespace

void Gui::Label(std::string_view text, const GuiStyle& style, const GuiLayoutOptions& options) {
    Context("Gui::Label").Label(text, style, options);
}

bool Gui::Button(std::string_view text, const GuiStyle& style, const GuiLayoutOptions& options) {
    return Context("Gui::Button").Button(text, style, options);
}

void Gui::Label(const Rect& guiRect, std::string_view text, const GuiStyle& style) {
    Context("Gui::Label").Label(guiRect, text, style);
}

// False throughout the layout pass, so code guarded by a click does not run twice in a frame.
bool Gui::Button(const Rect& guiRect, std::string_view text, const GuiStyle& style) {
    return Context("Gui::Button").Button(guiRect, text, style);
}

void Gui::BeginHorizontal(const GuiLayoutOptions& options) {
    Context("Gui::BeginHorizontal").BeginGroup(GuiLayout::Kind::Horizontal, options);
}

// EndGroup takes no kind: this and EndVertical both close the innermost open group.
void Gui::EndHorizontal() {
    Context("Gui::EndHorizontal").EndGroup();
}

void Gui::BeginVertical(const GuiLayoutOptions& options) {
    Context("Gui::BeginVertical").BeginGroup(GuiLayout::Kind::Vertical, options);
}

void Gui::EndVertical() {
    Context("Gui::EndVertical").EndGroup();
}

}  // namespace mm
