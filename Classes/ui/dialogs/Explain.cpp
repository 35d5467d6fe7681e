/*
 * Fills a scrollable list with the help lines of one topic. The first topic is built on creation,
 * and each showing rebuilds the list for the topic it is given.
 */
#include "ui/dialogs/Explain.h"

#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kTitle{40883};
constexpr uint8_t kFirstTopic = 1;
constexpr int kLineHeight = 65;
constexpr Rgb kInk{88, 55, 33};

}  // namespace

bool Explain::init() {
    logInfo("Explain::init");
    if (!CMidCenterFrame::init(true)) return false;
    addLabel(m_centerLayer, FontStyle::Text30, kTitle, {320, 840}, {.color = colors::kGold});
    _creatviewInfo(kFirstTopic);
    return true;
}

void Explain::setUpdate(bool show, unsigned topic) {
    if (show) _creatviewInfo(static_cast<uint8_t>(topic));
}

void Explain::_creatviewInfo(uint8_t topic) {
    // The old list must go before m_view is replaced, or it would stay on screen under the new
    // one.
    if (m_view) m_view->removeFromParent();

    // The count sizes the container while the loop below walks the row's own lines, so both must
    // agree: 10 lines give a height of 650, with the first at y 590 and the last at y 5.
    const int height = kLineHeight * CStaticDB::Instance()->GetExplainNumsByBaseID(topic);
    auto* view = addNode(m_centerLayer, ScrollView::create(Size{500, 500}, ScrollView::Direction::Vertical),
                         {40, 290});
    view->setContainerSize({500, height});
    view->scrollToStart();
    m_view = view;

    const T_ExplainInfo* explanation = CStaticDB::Instance()->getExplainInfo(topic);
    // The empty list is already in place here, so an unknown topic shows no lines and the next
    // call can still remove it.
    if (!explanation) return;
    int y = height - 60;
    for (const std::string& line : explanation->lines) {
        addLabel(view->getContainer(), FontStyle::Outline20, line, {280, y},
                 {.box = {450, 100}, .color = kInk, .valign = VAlign::Top});
        y -= kLineHeight;
    }
}
