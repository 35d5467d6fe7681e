#pragma once

#include <string>

#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

class CJXButton;

/// The box for long texts of the publisher: maintenance, updates and news.
class CGameNotice : public Creatable<CGameNotice, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::Notice;

    bool init() override;

    /// Shows the text, in which a backslash followed by "n" breaks the line.
    void openNotice(const std::string& text, NoticeKind kind);

    void OnSureBtnClick();
    void OnCancelBtnClick();

    /// The height of the page for a text whose line breaks are real ones.
    static int pageHeight(const std::string& text);

private:
    void layOutText(const std::string& text);

    NoticeKind m_kind = NoticeKind::Information;
    CJXButton* m_ok = nullptr;
    CJXButton* m_cancel = nullptr;
    Node* m_view = nullptr;
};
