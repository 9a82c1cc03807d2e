/*
 * Keeps named events in a map on one scene component, reached through static functions. The
 * component is looked up on demand and then cached. Listening and triggering may start that
 * lookup, while stopping uses the cached bus alone.
 */
#include "core/events/GlobalEventManager.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace velmora {

GlobalEventManager* GlobalEventManager::instance() {
    if (!eventManager) {
        engine::Engine* current = engine::Engine::Current();
        GlobalEventManager* found =
            current ? current->scene().FindObjectOfType<GlobalEventManager>() : nullptr;
        // Nothing is cached on failure, so the next call searches and logs again; a bus added to
        // the scene later is still found.
        if (!found) {
            engine::Log::Error(
                "There needs to be one active GlobalEventManager script on a GameObject in your scene.");
            return nullptr;
        }
        eventManager = found;
        found->Init();
    }
    return eventManager.Get();
}

void GlobalEventManager::StartListening(const std::string& eventName, const Listener& listener) {
    // Indexing creates the event on first use, so listeners may register before anything triggers
    // that name.
    if (GlobalEventManager* bus = instance())
        bus->eventDictionary[eventName].Add(listener);
}

void GlobalEventManager::StopListening(const std::string& eventName, const Listener& listener) {
    // Bypasses instance() so that unsubscribing during teardown neither searches the scene nor
    // logs an error.
    GlobalEventManager* bus = eventManager.Get();
    if (!bus)
        return;
    if (auto it = bus->eventDictionary.find(eventName); it != bus->eventDictionary.end())
        it->second.Remove(listener);
}

void GlobalEventManager::TriggerEvent(const std::string& eventName) {
    GlobalEventManager* bus = instance();
    if (!bus)
        return;
    // Uses find, not indexing, so triggering a name without listeners leaves no empty entry
    // behind.
    if (auto it = bus->eventDictionary.find(eventName); it != bus->eventDictionary.end())
        it->second.Invoke();
}

}  // namespace velmora
