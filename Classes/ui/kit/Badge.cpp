#include "ui/kit/Badge.h"

bool Badge::init(FontStyle font) {
    addPicture(this, "NumTipBg.png", {});
    m_count = addLabel(this, font, "", {}, {.color = colors::kIvory, .maxWidth = 30});
    return true;
}

void Badge::setCount(int64_t count) {
    setVisible(count > 0);
    m_count->setString(count);
}

Badge* addBadge(Node* parent, Vec2 at, NodeOptions options, FontStyle font) {
    options.hidden = true;
    return addNode(parent, Badge::create(font), at, options);
}
