#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

// A notification with any number of listeners, called in the order they subscribed. Every
// subscription ends with its owner, so a handler may capture it. A handler is a callable or a
// method of the owner.
template <class... Args>
class Event {
public:
    // Until the owner is destroyed, whether it is shown or not.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Add({owner, 0, Bind(owner, std::move(handler))});
    }

    // For OnEnable: the subscription ends when the owner is next disabled.
    template <class Owner, class Handler>
    void SubscribeWhileEnabled(Owner* owner, Handler handler) {
        if (owner->IsLive()) Add({owner, owner->Activation(), Bind(owner, std::move(handler))});
    }

    // Makes this the only listener.
    template <class Owner, class Handler>
    void Replace(Owner* owner, Handler handler) {
        Clear();
        Subscribe(owner, std::move(handler));
    }

    void Clear() { listeners.clear(); }

    void Raise(Args... args) const {
        // A copy, so that a handler may add and remove handlers, itself included.
        const std::vector<Listener> called = listeners;
        for (const Listener& listener : called) {
            if (listener.IsListening()) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        uint32_t activation; // 0 for a subscription that outlasts being disabled
        std::function<void(Args...)> handler;

        bool IsListening() const { return owner && (activation == 0 || owner->Activation() == activation); }
    };

    template <class Owner, class Handler>
    static std::function<void(Args...)> Bind(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return [owner, handler](Args... args) { (owner->*handler)(args...); };
        } else {
            return handler;
        }
    }

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& old) { return !old.IsListening(); });
        listeners.push_back(std::move(listener));
    }

    std::vector<Listener> listeners;
};
