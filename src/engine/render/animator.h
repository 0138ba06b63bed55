#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

// Lets rules say what a model is doing without knowing how that looks: they set triggers and floats,
// and the template's `pose` turns those into the poses of the model's parts on every step.
class Animator : public Component {
public:
    // Should find its parts through the animator's object, so that a copy poses its own.
    std::function<void(const Animator&)> pose;

    // The last trigger is the state, until the next one.
    void SetTrigger(const std::string& name);
    const std::string& State() const { return state; }
    // Game seconds since the last trigger.
    float StateTime() const { return stateTime; }

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    // 0 if it was never set.
    float GetFloat(const std::string& name) const;

private:
    void OnUpdate() override;
    void CopyTo(Object& copy) const override;

    std::string state;
    float stateTime = 0;
    std::map<std::string, float> floats;
};

// One weight from 0 to 100 that reshapes a model; the template's `reshape` says how.
class BlendShape : public Component {
public:
    // Takes the weight as a share, from 0 to 1.
    std::function<void(Object&, float)> reshape;

    void SetWeight(float weight) const;
};
