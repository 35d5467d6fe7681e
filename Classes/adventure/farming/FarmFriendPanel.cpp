/*
 * Slides a friend list, its frame and its button between a shut and an open place, each open place
 * being the shut one plus a fixed way to the left. init() builds the parts shut, slide() animates
 * them to either state, and reset() puts them back at once.
 */
#include "adventure/farming/FarmFriendPanel.h"

#include "ui/Kit.h"

namespace {

constexpr Vec2 kListAt{720, 190};
constexpr Vec2 kFrameAt{810, 480};
constexpr Vec2 kButtonAt{620, 460};
constexpr Vec2 kPanelWay{-250, 0};
constexpr Vec2 kButtonWay{-190, 0};
constexpr float kSlideSeconds = 0.18f;

}  // namespace

bool FarmFriendPanel::init(std::function<void()> onButton) {
    Node* layer = addCenterLayer(this, {Pin::Far, Pin::Far});
    m_frame = addPicture(layer, "Farm/FriendBidFrame.png", kFrameAt);
    m_list = addList(layer, kListAt, {.cell = {210, 110}, .snaps = false, .view = {270, 560}});
    m_button = addButton(addCenterLayer(this, {Pin::Far, Pin::Center}), "Farm/FarmFriendbtn.png", kButtonAt,
                         {.icon = "Farm/FarmFriendTextbtn.png",
                          .iconAt = {0, -25},
                          .onClick = std::move(onButton),
                          .silent = true});
    return true;
}

void FarmFriendPanel::slide(bool open) {
    m_open = open;
    // The list itself jumps; what is seen moving are its cells, which are slid inside it.
    m_list->setPosition(open ? kListAt + kPanelWay : kListAt);
    // The frame and the button go with the first cell's pace, and go also while no friend is listed.
    if (open) {
        slideCellsIn(m_list);
    } else {
        for (const CJXTableView::Key key : m_list->getKeys()) {
            Node* cell = m_list->getCellContent(key);
            cell->run(act::moveTo(kSlideSeconds, {kSlideInFromX, cell->getPositionY()}));
        }
    }
    // A tap during a slide would otherwise leave two moves pulling at the same node; the new move
    // starts from wherever the old one stopped.
    m_frame->stopAllActions();
    m_frame->run(act::moveTo(kFirstCellSlideSeconds, open ? kFrameAt + kPanelWay : kFrameAt));
    m_button->stopAllActions();
    m_button->run(act::moveTo(kFirstCellSlideSeconds, open ? kButtonAt + kButtonWay : kButtonAt));
}

void FarmFriendPanel::reset() {
    m_open = false;
    m_list->setPosition(kListAt);
    m_frame->setPosition(kFrameAt);
    m_button->setPosition(kButtonAt);
}
