#pragma once

#include <any>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <utility>

#include "data/tables/rows/StaticTables.h"
#include "localserver/Options.h"
#include "localserver/game/Events.h"
#include "localserver/game/Player.h"
#include "localserver/game/Registry.h"

namespace localserver {

constexpr int32_t kSecondsPerDay = 86400;

/// The game behind the game server for one account: its player, the design data, clock and dice, and the
/// way to the client. The families in localserver/families/ do the answering, by the rules of
/// "localserver/game/Rules.h".
class Game {
public:
    using Sender = std::function<void(MessageBytes)>;

    /// The server numbers its accounts from 0 in the order they are made.
    Game(const Options& options, Sender sender, std::size_t account = 0);
    ~Game();

    Player player;

    bool isVeteran() const { return m_options.player == PlayerKind::Veteran; }
    std::size_t account() const { return m_account; }

    /// A family's own state, value-initialised on first use.
    template <class State>
    State& state() {
        std::any& slot = m_states[typeid(State)];
        return slot.has_value() ? *std::any_cast<State>(&slot) : slot.emplace<State>();
    }

    // Design data

    const StaticTables& tables() const { return m_tables; }
    const std::string& contentDir() const { return m_options.contentDir; }
    /// A number of "game.xml", such as ("Credit_Consume", "HeroCreateOnce"); `index` picks from a list. 0
    /// when there is none.
    int32_t configured(const std::string& group, const std::string& name, std::size_t index = 0) const;

    // Time and chance

    /// Seconds since the epoch.
    int64_t now() const { return m_options.nowMs() / 1000; }
    std::tm localTime() const;
    /// When the present local day began, in seconds since the epoch.
    int64_t startOfToday() const;
    /// 1 Monday to 7 Sunday.
    uint8_t weekday() const;

    /// From 0 to below `bound`; 0 for a bound of 0.
    std::size_t random(std::size_t bound);
    bool chance(std::size_t percent) { return random(100) < percent; }

    // Talking

    /// Sends to the client; nothing happens while none is logged in.
    template <WireMessage Answer>
    void send(const Answer& answer) {
        m_sender(encode(answer));
    }

    /// Sends a list in as many messages as it needs, and at least one. `Answer` has the fields `entries` and
    /// `count`, and may have `lastPart`.
    template <WireMessage Answer, class List, class ToEntry = std::identity>
    void sendList(const List& list, ToEntry toEntry = {}) {
        Answer answer;
        for (const auto& element : list) {
            if (answer.count == answer.entries.size()) send(std::exchange(answer, {}));
            answer.entries.append(answer.count, toEntry(element));
        }
        if constexpr (requires { answer.lastPart; }) answer.lastPart = 1;
        send(answer);
    }

    /// Tells every family that listens to this type of event.
    template <class Event>
    void announce(const Event& event) {
        m_registry.notify(*this, typeid(Event), &event);
    }

    // What the message server calls

    /// Sends the player's data.
    void logIn();
    void handle(MessageView request) { m_registry.dispatch(*this, request); }
    /// Announces the time that has passed since the last call.
    void keepTime();

private:
    struct Dice;

    const Options& m_options;
    std::size_t m_account;
    Sender m_sender;
    StaticTables m_tables;
    std::map<std::pair<std::string, std::string>, std::string> m_configuration;
    std::unique_ptr<Dice> m_dice;
    Registry m_registry;
    std::map<std::type_index, std::any> m_states;
    int64_t m_lastSecond;
    int64_t m_lastDay;
};

}  // namespace localserver
