/*
 * Declares the pop-up as the delegate of its own edit box; the base is private, so only the class
 * itself can hand it over, as init() does.
 */
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_USE_EXCHANGECODE;

/// Redeems a gift code.
class PublicNumber : public Creatable<PublicNumber, CJXUpdateLayer>, private EditBoxDelegate {
public:
    static constexpr PopupKind kKind = PopupKind::GiftCode;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    void useActivationCode();
    // Call it with the server's answer; a successful one empties the box.
    void getGiftCallBack(const MSG_RESP_USE_EXCHANGECODE& answer);

private:
    void _onGetRewardBtnClick() { useActivationCode(); }
    void _onCloseBtnClick();
    void showGift(std::string_view rewardText);

    void editBoxEditingDidBegin(EditBox* box) override;
    void editBoxEditingDidEnd(EditBox* box) override;
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

    EditBox* m_codeBox = nullptr;
};
