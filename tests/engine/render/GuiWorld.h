#pragma once

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Font.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/NullQuadBackend.h"

namespace mm::test {

// A headless engine at 10 frames a second on a 540 × 960 screen whose touches come from a
// script, with the GUI drawing into a null quad backend.
class GuiWorld {
public:
    GuiWorld() : _runner(0.1) {
        auto input = std::make_unique<ScriptedInputBackend>();
        _input = input.get();
        _runner.GetEngine().AddSystem(std::make_unique<InputSystem>(std::move(input), _display));
        auto backend = std::make_unique<NullQuadBackend>();
        _backend = backend.get();
        _gui = &_runner.GetEngine().AddSystem(
            std::make_unique<GuiSystem>(std::move(backend), Font::LoadDefault(FontWeight::Regular),
                                        Font::LoadDefault(FontWeight::Bold)));
    }

    HeadlessRunner& Runner() { return _runner; }
    GuiSystem& Gui() { return *_gui; }
    const NullQuadBackend& Backend() const { return *_backend; }
    // Frame n (from 1) sees the events due by n / 10 s.
    void Script(double time, const InputEvent& event) { _input->Add(time, event); }

private:
    NullDisplay _display{540, 960};
    HeadlessRunner _runner;
    ScriptedInputBackend* _input = nullptr;
    NullQuadBackend* _backend = nullptr;
    GuiSystem* _gui = nullptr;
};

}  // namespace mm::test
