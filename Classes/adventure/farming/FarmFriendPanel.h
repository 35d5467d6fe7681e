#pragma once

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// The farm's list of friends to visit, which slides in from the right with the button that opens it. Nothing
/// gives it cells yet, and while it has none only the list itself changes its place.
class FarmFriendPanel : public Creatable<FarmFriendPanel, Node> {
public:
    bool init(std::function<void()> onButton);

    bool isOpen() const { return m_open; }
    void slide(bool open);
    /// Closes it without motion.
    void reset();

private:
    bool m_open = false;
    CJXTableView* m_list = nullptr;
    Sprite* m_frame = nullptr;
    CJXButton* m_button = nullptr;
};
