/*
 * Puts a long text on a scrolling page and lets the kind of notice decide what the buttons do.
 * openNotice stores the kind, arranges the buttons and builds a new page before it shows the box;
 * the handlers read the stored kind once a button is pressed. Depending on it, OK closes the game,
 * with or without opening the update page first, or goes on to the monthly sign-in check.
 */
#include "ui/dialogs/CGameNotice.h"

#include "data/tables/CommonTexts.h"
#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "framework/platform/PlatformManager.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kTitle{40558};
constexpr TextId kNotNow{40759};

constexpr int kFontSize = 22;
constexpr int kCharactersPerLine = 22;
constexpr int kPageMargin = 110;
constexpr int kViewHeight = 480;

std::string withRealLineBreaks(std::string text) {
    // The search resumes at the replaced spot: the line break put there cannot begin another
    // match.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

void leaveForUpdate() {
    // Without the login object there is no address to open, but the game closes all the same.
    if (const CDownXML* login = gameManager().getDownXML()) {
        platform().OpenWeb(login->getUpdateChannelUrl(platform().account().channel));
    }
    platform().CloseGame();
}

}  // namespace

bool CGameNotice::init() {
    logInfo("CGameNotice::init");
    if (!CBigCenterFrame::init(false)) return false;

    setTitle(kTitle);
    addPicture(m_frame, "new_ui/NoticeShading.png", {314, 683});
    addPicture(m_frame, "new_ui/NoticeShading.png", {314, 113}, {.flipY = true});
    m_ok =
        addButton(m_frame, "new_ui/btn_6.png", {200, 60},
                  {.caption = texts::kOk, .captionAt = {2, 1}, .font = FontStyle::Text22, .onClick = [this] {
                       OnSureBtnClick();
                   }});
    m_cancel =
        addButton(m_frame, "new_ui/btn_5.png", {440, 60},
                  {.caption = kNotNow, .captionAt = {2, 1}, .font = FontStyle::Text22, .onClick = [this] {
                       OnCancelBtnClick();
                   }});
    return true;
}

void CGameNotice::openNotice(const std::string& text, NoticeKind kind) {
    m_kind = kind;
    const bool optional = kind == NoticeKind::UpdateOffered;
    // A lone OK button moves to the middle at 320; beside Cancel at 440 it stands at 200.
    m_ok->setPositionX(optional ? 200 : 320);
    m_cancel->setVisible(optional);
    layOutText(withRealLineBreaks(text));
    setShow(true);
}

int CGameNotice::pageHeight(const std::string& text) {
    // An estimate that takes two bytes for a character; an empty line counts as one.
    int lines = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        // A line of 50 bytes counts as 25 characters: (25 + 1) / 22 + 1 = 2 lines. Twenty lines in
        // all give 20 * 22 + 110 = 550, while a short text gets the view's 480. A break at the
        // very end adds no line.
        lines += (static_cast<int>(end - start) / 2 + 1) / kCharactersPerLine + 1;
        start = end + 1;
    }
    return std::max(lines * kFontSize + kPageMargin, kViewHeight);
}

void CGameNotice::layOutText(const std::string& text) {
    // The page is built anew for each notice, so the old one has to go or both texts would
    // overlap.
    if (m_view) m_view->removeFromParent();

    const int height = pageHeight(text);
    auto* view = addNode(m_frame, ScrollView::create(Size{640, kViewHeight}, ScrollView::Direction::Vertical),
                         {0, 170});
    view->setContainerSize({640, height});
    // A page no taller than the view has nothing to scroll.
    view->setTouchEnabled(height > kViewHeight);
    view->scrollToStart();
    auto* label = OutlineLabel::create(text, kOutlineTypeface, float{kFontSize}, Size{484, height});
    addNode(view->getContainer(), label, {320, height / 2})->setColor(colors::kBlack);
    m_view = view;
}

void CGameNotice::OnSureBtnClick() {
    setShow(false);
    switch (m_kind) {
        case NoticeKind::Maintenance: return platform().CloseGame();
        case NoticeKind::UpdateOffered:
        case NoticeKind::UpdateRequired: return leaveForUpdate();
        case NoticeKind::Information: return popups().checkMonthSign();
    }
}

void CGameNotice::OnCancelBtnClick() {
    if (m_kind != NoticeKind::UpdateOffered) return;
    setShow(false);
    // Turning down an offered update lets the login go on, whereas accepting it ends in closing
    // the game.
    if (CDownXML* login = gameManager().getDownXML()) login->startConnect();
}
