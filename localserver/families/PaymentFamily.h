#pragma once

#include <string>

#include "localserver/game/Game.h"
#include "net/protocol/StoreRecords.h"

namespace localserver {

/// The player has paid real money. The base record's cash and charged credit count it already, and the client
/// hears of the payment afterwards, so whatever a listener pushes is in place when the screens refresh.
struct Recharged {
    MSG_CASH_SHOP_DB goods;
};

/// What the platform's store tells the game server when it has charged for an order. An order that was not
/// given, or has been paid for already, is ignored.
void completePurchase(Game& game, const std::string& orderId);

}  // namespace localserver
