/*
 * Keeps the listeners of each message id and calls them in the order they were added. A node added
 * twice for an id is called twice, and one removal drops both entries.
 */
#include "framework/MessageCallbacks.h"

void MessageCallbacks::add(uint16_t id, Node* node, Callback callback) {
    m_listeners[id].push_back({node, std::move(callback)});
}

void MessageCallbacks::remove(uint16_t id, const Node* node) {
    std::erase_if(m_listeners[id], [node](const Listener& listener) { return listener.node.get() == node; });
}

void MessageCallbacks::call(uint16_t id, uint32_t value) {
    // A copy, because a callback may add or remove listeners.
    const std::vector<Listener> listeners = m_listeners[id];
    // A listener removed during this round is still called if its node is running; one added waits
    // for the next.
    for (const Listener& listener : listeners) {
        if (listener.node && listener.node->isRunning()) listener.callback(value);
    }
}
