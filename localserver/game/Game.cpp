/*
 * Builds one player's game and drives it by announcing events to which the families react. The
 * constructor reads the configuration and the tables, registers the families and only then creates
 * the player, since their handlers rely on all of it. After that, logIn sends the login data in a
 * fixed order, and keepTime turns the clock into events for new seconds and new days. The
 * remaining methods give the families settings, local dates and random numbers.
 */
#include "localserver/game/Game.h"

#include <tinyxml.h>

#include <random>

#include "data/tables/rows/Cells.h"
#include "localserver/game/SamplePlayers.h"

namespace localserver {
namespace {

// A file that cannot be loaded gives an empty map, so every setting then reads as 0. If a name
// occurs twice in a group, the later value wins.
auto readConfiguration(const std::string& file) {
    std::map<std::pair<std::string, std::string>, std::string> values;
    TiXmlDocument document;
    if (!document.LoadFile(file.c_str()) || !document.RootElement()) return values;
    for (auto* group = document.RootElement()->FirstChildElement(); group;
         group = group->NextSiblingElement()) {
        for (auto* value = group->FirstChildElement(); value; value = value->NextSiblingElement()) {
            if (value->GetText()) values[{group->Value(), value->Value()}] = value->GetText();
        }
    }
    return values;
}

}  // namespace

struct Game::Dice {
    std::mt19937 engine;
};

// The same seed gives the same sequence of random numbers.
Game::Game(const Options& options, Sender sender, std::size_t account)
    : m_options(options),
      m_account(account),
      m_sender(std::move(sender)),
      m_configuration(readConfiguration(options.contentDir + "/game.xml")),
      m_dice(new Dice{std::mt19937(options.seed)}),
      m_lastSecond(now()),
      m_lastDay(startOfToday()) {
    m_tables.loadFolder(options.contentDir);
    addAllFamilies(m_registry);
    makeSamplePlayer(*this);
    announce(PlayerCreated{});
}

Game::~Game() = default;

// A value may be a list: for "10,20,30" index 1 gives 20. A missing name or an index past the end
// gives 0.
int32_t Game::configured(const std::string& group, const std::string& name, std::size_t index) const {
    const auto found = m_configuration.find({group, name});
    if (found == m_configuration.end()) return 0;
    const auto numbers = splitAt(found->second, ',');
    return index < numbers.size() ? static_cast<int32_t>(leadingNumber(numbers[index])) : 0;
}

std::tm Game::localTime() const {
    const std::time_t seconds = now();
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

int64_t Game::startOfToday() const {
    std::tm midnight = localTime();
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // A negative flag lets mktime work out whether daylight saving time applies at midnight, which
    // may differ from now.
    midnight.tm_isdst = -1;
    return std::mktime(&midnight);
}

// Monday is 1 and Sunday 7, where the C library has Sunday as 0.
uint8_t Game::weekday() const {
    constexpr int kSunday = 7;
    const int day = localTime().tm_wday;
    return static_cast<uint8_t>(day == 0 ? kSunday : day);
}

// The result is below the bound; a bound of 0 gives 0 instead of a division by zero.
std::size_t Game::random(std::size_t bound) {
    return bound == 0 ? 0 : m_dice->engine() % bound;
}

// The client repairs its formation by the base record when the heroes arrive, so that record goes first.
void Game::logIn() {
    player.base.serverTime = now();
    announce(LoginStarting{});
    send(player.base);
    announce(SendLoginData{});
    send(MSG_RESP_PLAYER_DATA_FLAG{{}, MSG_RESP_PLAYER_DATA_FLAG::kComplete});
}

void Game::keepTime() {
    const int64_t second = now();
    // Calls within the same second end here, so this may be called as often as wanted.
    if (std::exchange(m_lastSecond, second) == second) return;
    const int64_t day = startOfToday();
    // The new day is announced before the passing time, so daily counters are already reset when
    // the tick is handled.
    if (std::exchange(m_lastDay, day) != day) announce(NewDay{});
    announce(TimePassed{});
}

}  // namespace localserver
