/*
 * Supplies a component that makes the engine's lifecycle calls visible to tests: each callback
 * goes through Note, which writes to a journal owned by the test.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"

namespace qx::testing {

// Writes "<tag>:<callback>" for each lifecycle call into a shared journal, and runs an optional
// action inside a chosen callback.
class Recorder : public engine::Component {
public:
    // Only a reference is kept, so the journal must outlive the component, including its OnDestroy
    // at shutdown.
    Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    // The line is written before the action runs, so entries caused by the action follow it and a
    // throwing action is still noted.
    void Note(const char* what, const std::function<void(Recorder&)>& action) {
        journal_.push_back(tag_ + ":" + what);
        if (action) action(*this);
    }

    std::vector<std::string>& journal_;
    std::string tag_;
};

}  // namespace qx::testing
