#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "framework/Prelude.h"

/// Lets nodes listen for a message id. A listener hears nothing while its node is out of the scene.
class MessageCallbacks {
public:
    using Callback = std::function<void(uint32_t)>;

    void add(uint16_t id, Node* node, Callback callback);
    void remove(uint16_t id, const Node* node);
    void call(uint16_t id, uint32_t value);

private:
    struct Listener {
        WeakHandle<Node> node;
        Callback callback;
    };

    std::map<uint16_t, std::vector<Listener>> m_listeners;
};
