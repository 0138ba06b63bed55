#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/object.h"

// Writes down the contacts of its object, as in "enter gate, stay gate, exit gate, hit floor".
class ContactRecorder : public Component {
public:
    std::string contacts;
    // Leaves out staying and leaving.
    bool startsOnly = false;
    std::function<void()> onContact;

    void OnTriggerEnter(Object& other) override { Record("enter", other); }
    void OnCollision(Object& other) override { Record("hit", other); }

    void OnTriggerStay(Object& other) override {
        if (!startsOnly) Record("stay", other);
    }

    void OnTriggerExit(Object& other) override {
        if (!startsOnly) Record("exit", other);
    }

private:
    void Record(const std::string& kind, const Object& other) {
        contacts += (contacts.empty() ? "" : ", ") + kind + " " + other.name;
        if (onContact) onContact();
    }
};

inline ContactRecorder& RecorderOf(const Object& object) {
    return *object.Get<ContactRecorder>();
}

inline std::string TakeContacts(const Object& object) {
    return std::exchange(RecorderOf(object).contacts, {});
}
