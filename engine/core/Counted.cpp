#include "engine/core/Counted.h"

#include <vector>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct PendingReleases : std::vector<const Counted*> {};

}  // namespace

Counted::~Counted() = default;

void Counted::release() const {
    if (--m_references > 0) return;
    m_life.reset();
    // A handle that the destructor takes and drops must not delete the object a second time.
    m_references = 1;
    delete this;
}

void Counted::autorelease() const {
    lasting<PendingReleases>().push_back(this);
}

void Counted::releasePending() {
    auto& pending = lasting<PendingReleases>();
    while (!pending.empty()) {
        for (const Counted* object : std::exchange(pending, {})) object->release();
    }
}

std::weak_ptr<const void> Counted::watchLife() const {
    if (!m_life) m_life = std::make_shared<char>();
    return m_life;
}

}  // namespace engine
