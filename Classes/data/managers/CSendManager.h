#pragma once

#include <cstdint>

#include "framework/Singleton.h"

enum class E_Send_Type : uint8_t { Combo = 1 };

/// Reports to the server the records that only the client can know.
class CSendManager : public Singleton<CSendManager, Lifetime::Login> {
public:
    bool init();
    /// Sends a value that beats the player's best.
    bool SendToServer(E_Send_Type type, int32_t value);
};
