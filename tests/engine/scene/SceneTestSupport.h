/*
 * Shared helpers for tests that run a headless engine: a component that journals its hooks, an
 * empty component to run tasks on, and a scoped capture of log messages.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace mm::test {

// Records every hook it receives as "<label>.<Hook>" into a shared journal.
class Recorder : public Component {
public:
    // Keeps a pointer, so the journal must outlive the component, including the hooks run at
    // engine teardown. Hooks received before this call are dropped.
    void Init(std::vector<std::string>& journal, std::string label) {
        _journal = &journal;
        _label = std::move(label);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // Null until Init; on an active object Awake and OnEnable have already passed by then.
        if (_journal != nullptr) {
            _journal->push_back(_label + "." + hook);
        }
    }

    std::vector<std::string>* _journal = nullptr;
    std::string _label;
};

// A component with no hooks of its own, to host tasks.
class Host : public Component {};

// Collects what the engine log receives while a test runs.
class LogCapture {
public:
    // Silences the console for the capture's lifetime. The listener writes through this, so the
    // destructor has to remove it before Messages goes away.
    LogCapture() {
        Log::SetConsoleEnabled(false);
        _id = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind kind) {
                Messages.push_back({kind, message});
            });
    }
    ~LogCapture() {
        Log::OnMessageReceived().RemoveListener(_id);
        Log::SetConsoleEnabled(true);
    }

    int Count(LogKind kind) const {
        int count = 0;
        for (const auto& entry : Messages) {
            count += entry.Kind == kind ? 1 : 0;
        }
        return count;
    }

    struct Entry {
        LogKind Kind;
        std::string Message;
    };
    std::vector<Entry> Messages;

private:
    ListenerId _id;
};

}  // namespace mm::test
