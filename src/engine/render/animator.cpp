/*
 * Keeps the latest trigger and its age for a model's pose function, and turns blend weights into
 * shares.
 */
#include "engine/render/animator.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace {

constexpr float FULL_WEIGHT = 100;

} // namespace

void Animator::SetTrigger(const std::string& name) {
    state = name;
    // Setting the current trigger again also restarts its clock.
    stateTime = 0;
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void Animator::OnUpdate() {
    stateTime += Time::Delta();
    if (pose) pose(*this);
}

void Animator::CopyTo(Object& copy) const {
    copy.Add<Animator>(*this);
}

void BlendShape::SetWeight(float weight) const {
    // A weight of 25 becomes 0.25, and 130 becomes 1.
    if (reshape) reshape(GetObject(), Clamp(weight / FULL_WEIGHT, 0, 1));
}
