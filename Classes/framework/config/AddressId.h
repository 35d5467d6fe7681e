#pragma once

#include <cstdint>

/// The entries of the address table: read from "Config.xml", or stored by the middle server's answer.
enum class AddressId : uint8_t {
    GameInfo = 1,  ///< one alternative for each server
    StoreConfig = 2,
    ThirdServerAddress = 3,  ///< one alternative for each server, as the middle server gives them
    MiddleServerList = 4,
};
