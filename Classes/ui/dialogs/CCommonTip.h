#pragma once

#include <array>
#include <string>

#include "ui/frames/CMidTipFrame.h"
#include "ui/popups/PopupKind.h"
#include "ui/popups/TipType.h"
#include "ui/widgets/Caption.h"

class CJXButton;
class CJXLabelFont;

/// The game's one message box: a title, a message and the buttons that its type selects. The type also
/// decides what they do, so most confirmations of the game end here (see TipActions.h).
class CCommonTip : public Creatable<CCommonTip, CMidTipFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::MessageBox;

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    /// Replaces the content. An empty title selects the default one.
    void setCommonTip(const std::string& text, const std::string& title, TipType type);
    TipType getType() const { return m_type; }

    void OnSureBtnClick();
    void OnCancelBtnClick();
    void OnCloseBtnClicked();
    /// One of the option buttons, whose tag counts them from 0.
    void OnAddBtnClick(const Node* sender);

private:
    struct Option {
        TextId caption;
        Vec2 position;
    };

    CJXButton* addAnswer(const Caption& caption, Vec2 at, std::function<void()> onClick,
                         int tag = Node::kNoTag);
    void arrangeButtons();
    void showOkAndCancel();
    void showOptions(std::initializer_list<Option> options);
    /// Options that lead elsewhere, with the close button for staying.
    void showRoutes(std::initializer_list<Option> routes);

    TipType m_type = TipType::None;
    CJXLabelFont* m_title = nullptr;
    CJXLabelFont* m_message = nullptr;
    CJXButton* m_ok = nullptr;
    CJXButton* m_cancel = nullptr;
    CJXButton* m_close = nullptr;
    std::array<CJXButton*, 3> m_options{};
};
