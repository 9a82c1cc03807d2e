#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Sends an event to the handlers of one object, or to the nearest object up the hierarchy that
// has a handler of the kind. Only handlers that are active and enabled count.
class ExecuteEvents {
public:
    template <typename Handler>
    static bool HasHandler(const SceneObject& object) {
        if (!object.activeInHierarchy())
            return false;
        for (Handler* handler : object.GetComponents<Handler>()) {
            if (IsLive(handler))
                return true;
        }
        return false;
    }

    // Calls send on every live handler of the object; true when there was one.
    template <typename Handler, typename Send>
    static bool Execute(SceneObject* object, Send&& send) {
        if (!object || !object->IsAlive() || !object->activeInHierarchy())
            return false;
        bool any = false;
        for (Handler* handler : object->GetComponents<Handler>()) {
            if (!IsLive(handler))
                continue;
            any = true;
            send(*handler);
        }
        return any;
    }

    // The object itself or its nearest ancestor with a live handler of the kind.
    template <typename Handler>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* node = object; node; node = node->parent()) {
            if (HasHandler<Handler>(*node))
                return node;
        }
        return nullptr;
    }

    // Sends to GetEventHandler's object; returns it, or null when nothing took the event.
    template <typename Handler, typename Send>
    static SceneObject* ExecuteHierarchy(SceneObject* object, Send&& send) {
        SceneObject* target = GetEventHandler<Handler>(object);
        if (target)
            Execute<Handler>(target, send);
        return target;
    }

private:
    template <typename Handler>
    static bool IsLive(Handler* handler) {
        const auto* component = dynamic_cast<const Component*>(handler);
        return component && component->IsAlive() && component->isActiveAndEnabled();
    }
};

}  // namespace engine
