#pragma once

#include <cstdint>

#include "framework/Prelude.h"

enum class PropAction : uint16_t { Spin = 1 };

/// The looping actions of prop pictures, by number.
class CPropActionManager {
public:
    /// An unknown action does nothing.
    static void CallActionById(Node* node, PropAction action) {
        if (action == PropAction::Spin) node->run(act::forever(act::rotateBy(1, -360)));
    }
};
