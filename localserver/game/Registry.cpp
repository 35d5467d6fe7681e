/*
 * Routes a request to its one handler by the id in the message head, and an event to the listeners
 * registered for its type.
 */
#include "localserver/game/Registry.h"

#include <stdexcept>

namespace localserver {

void Registry::dispatch(Game& game, MessageView request) const {
    const auto found = m_handlers.find(MsgId{headOf(request).id});
    if (found != m_handlers.end()) found->second(game, request);
}

void Registry::notify(Game& game, std::type_index type, const void* event) const {
    // A multimap keeps equal keys in insertion order, so listeners run as they were registered.
    const auto [first, last] = m_listeners.equal_range(type);
    for (auto listener = first; listener != last; ++listener) listener->second(game, event);
}

void Registry::addHandler(MsgId id, RequestHandler handler) {
    // emplace never replaces an entry, so the first handler stays.
    if (!m_handlers.emplace(id, std::move(handler)).second) {
        throw std::logic_error("two families answer request " + std::to_string(static_cast<unsigned>(id)));
    }
}

}  // namespace localserver
