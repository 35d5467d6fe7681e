#pragma once

#include <set>

#include "battle/sim/Object.h"

/// Objects of one type that took part in a hit, kept by their ids. Null is never among them.
class HitSet {
public:
    bool empty() const { return m_ids.empty(); }
    bool contains(const Object* object) const { return object && m_ids.contains(object->GetID()); }

    bool add(const Object* object) {
        if (object) m_ids.insert(object->GetID());
        return object != nullptr;
    }

    bool remove(const Object* object) {
        if (object) m_ids.erase(object->GetID());
        return object != nullptr;
    }

    void clear() { m_ids.clear(); }

private:
    std::set<uint32_t> m_ids;
};
