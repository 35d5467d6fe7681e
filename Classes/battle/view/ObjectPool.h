#pragma once

#include "framework/Singleton.h"

/// Keeps the battle's projectiles for reuse.
class ObjectPool : public Singleton<ObjectPool> {
    // TODO
};
