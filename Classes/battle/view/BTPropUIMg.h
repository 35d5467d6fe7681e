#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Counted.h"
#include "framework/Singleton.h"

class BTPropUI;
struct PropPlacement;

/// Finds the views of the battle's props by object id. The battle layer owns them.
class BTPropUIMg : public Singleton<BTPropUIMg, Lifetime::Login> {
public:
    /// Adds a view to the battle layer; null for a base id that the table lacks.
    BTPropUI* createPropUI(const PropPlacement& placement);
    BTPropUI* getPropUI(uint32_t id) const;
    void removePropUI(uint32_t id);
    /// Forgets every view, after removing it if asked to.
    void clearWithCleanup(bool removeViews);

private:
    std::map<uint32_t, engine::WeakHandle<BTPropUI>> m_views;
};
