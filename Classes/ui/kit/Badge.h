#pragma once

#include "ui/kit/Builders.h"

/// The red dot that says something is waiting. It starts hidden; setVisible shows it without a number.
class Badge : public Creatable<Badge, Node> {
public:
    bool init(FontStyle font);

    /// Shows the number, or hides the badge for none.
    void setCount(int64_t count);

private:
    CJXLabelFont* m_count = nullptr;
};

Badge* addBadge(Node* parent, Vec2 at, NodeOptions options = {}, FontStyle font = FontStyle::Text20);
