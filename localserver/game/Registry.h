#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "net/protocol/Message.h"

namespace localserver {

class Game;

/// Where the message families say what they answer and what they listen to. A handler takes the game and the
/// request or event, or only the game.
class Registry {
public:
    /// A request has one handler.
    template <WireMessage Request, class Handler>
    void on(Handler handler) {
        addHandler(Request::kId, [handler](Game& game, MessageView message) {
            call(handler, game, decode<Request>(message));
        });
    }

    /// An event has any number of listeners, which run in the order of their families' names.
    template <class Event, class Listener>
    void when(Listener listener) {
        m_listeners.emplace(typeid(Event), [listener](Game& game, const void* event) {
            call(listener, game, *static_cast<const Event*>(event));
        });
    }

    /// A request without a handler is ignored.
    void dispatch(Game& game, MessageView request) const;
    void notify(Game& game, std::type_index type, const void* event) const;

private:
    using RequestHandler = std::function<void(Game&, MessageView)>;

    template <class Function, class Argument>
    static void call(const Function& function, Game& game, const Argument& argument) {
        if constexpr (std::is_invocable_v<Function, Game&, const Argument&>) {
            function(game, argument);
        } else {
            function(game);
        }
    }

    void addHandler(MsgId id, RequestHandler handler);

    std::map<MsgId, RequestHandler> m_handlers;
    std::multimap<std::type_index, std::function<void(Game&, const void*)>> m_listeners;
};

/// Written by the build from the files in localserver/families/.
void addAllFamilies(Registry& registry);

}  // namespace localserver
