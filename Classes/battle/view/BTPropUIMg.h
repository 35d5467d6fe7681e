#pragma once

#include "framework/Singleton.h"

/// Keeps the views of the battle's props by object id.
class BTPropUIMg : public Singleton<BTPropUIMg> {
public:
    void clearWithCleanup(bool removeViews);
};
