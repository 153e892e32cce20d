#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/PhysicsWorld.h"

namespace mm::test {

// What one physics callback reported.
struct Received {
    std::string Entry;  // "<label>.<Callback>(<other object>)"
    std::vector<ContactPoint> Contacts;
    Vector3 RelativeVelocity;
};

// Writes every physics callback it receives into a shared journal; `OnReceive` runs after the
// entry is written, to act from inside a callback.
class ContactLog : public Component {
public:
    void Init(std::vector<Received>& journal, std::string label) {
        _journal = &journal;
        _label = std::move(label);
    }

    std::function<void()> OnReceive;

protected:
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

private:
    void Note(const char* callback, const Collision& collision) {
        Note(callback, collision.GetCollider());
        _journal->back().Contacts.assign(collision.Contacts().begin(), collision.Contacts().end());
        _journal->back().RelativeVelocity = collision.RelativeVelocity();
    }
    void Note(const char* callback, Collider& other) {
        _journal->push_back({_label + "." + callback + "(" + other.Name() + ")", {}, {}});
        if (OnReceive) {
            OnReceive();
        }
    }

    std::vector<Received>* _journal = nullptr;
    std::string _label;
};

// Sets the body's velocity before every step.
class Driver : public Component {
public:
    Vector3 Velocity;

protected:
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(Velocity); }
};

// One fixed step per frame, a physics system, and the journal of the callbacks (the bodies come
// from PhysicsWorld.h).
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { runner.GetEngine().AddSystem(std::make_unique<PhysicsSystem>()); }

    ContactLog& AddLog(SceneObject& object, const std::string& label) {
        auto& log = object.AddComponent<ContactLog>();
        log.Init(journal, label);
        return log;
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (const auto& received : journal) {
            entries.push_back(received.Entry);
        }
        return entries;
    }

    int Count(const std::string& entry) const {
        int count = 0;
        for (const auto& received : journal) {
            count += received.Entry == entry ? 1 : 0;
        }
        return count;
    }

    // Declared before the runner: the engine's teardown still runs hooks that write to it.
    std::vector<Received> journal;
    HeadlessRunner runner{0.02};
};

}  // namespace mm::test
