/*
 * Takes a gift code from an edit box, sends it with the login's channel and platform, and turns
 * the server's answer into a refusal, a reward window or both. The send and the answer are
 * separate steps: useActivationCode() ends with the request, and getGiftCallBack() picks up from
 * the answer's status. The edit box is the only state between them, and it holds either the prompt
 * or what the player typed, so the code has to tell the two apart.
 */
#include "shop/gifts/PublicNumber.h"

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/RewardText.h"
#include "framework/platform/PlatformManager.h"
#include "net/Requests.h"
#include "net/protocol/GiftRecords.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"

namespace {

constexpr TextId kExplanation{40948};
constexpr TextId kRedeem{40949};
constexpr TextId kPrompt{40814};
constexpr TextId kGiftTitle{40822};

constexpr size_t kLongestCode = 16;
constexpr Rgb kInk{74, 46, 14};
// The prompt stands in the box as its text; dimmer than a code, it reads as a hint.
constexpr Rgb kPromptColor = colors::kGray;

struct StatusTip {
    GiftCodeStatus status;
    TextId text;
};
// Redeemed has no row, since that status brings up the gift without a tip. RedeemedWithRemark has
// one and also brings the gift.
constexpr std::array kStatusTips{
    StatusTip{GiftCodeStatus::Failed, texts::kNoticeTitle},
    StatusTip{GiftCodeStatus::Unknown, TextId{40818}},
    StatusTip{GiftCodeStatus::Expired, TextId{40819}},
    StatusTip{GiftCodeStatus::Used, TextId{40820}},
    StatusTip{GiftCodeStatus::GiftAlreadyHad, TextId{40821}},
    StatusTip{GiftCodeStatus::RedeemedWithRemark, TextId{40823}},
    StatusTip{GiftCodeStatus::NotYetValid, TextId{40877}},
    StatusTip{GiftCodeStatus::WrongChannel, TextId{40876}},
    StatusTip{GiftCodeStatus::WrongPlatform, TextId{40886}},
};

}  // namespace

bool PublicNumber::init() {
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Sprite* background = addPicture(addCenterLayer(this), "Cw/gzBG.png", kDesignCenter);
    addLabel(background, FontStyle::Outline22, kExplanation, {280, 150},
             {.box = {450, 200}, .color = kInk, .fontSize = 26, .valign = VAlign::Top});

    constexpr Size kBoxSize{436, 45};
    addPanel(background, "Cw/gzEditBox.png", {269, 140}, kBoxSize);
    m_codeBox =
        addNode(background, EditBox::create(kBoxSize, nullptr, "ArialRoundedMTBold", 30.0f), {269, 140});
    m_codeBox->setPlaceholder(textOf(kPrompt));
    m_codeBox->setPlaceholderColor(kPromptColor);
    m_codeBox->setMaxLength(kLongestCode);
    m_codeBox->setDelegate(this);

    addButton(background, "new_ui/btn_6.png", {269, 80},
              {.caption = kRedeem, .captionAt = {2, 0}, .onClick = [this] { _onGetRewardBtnClick(); }});
    addCloseButton(background, {483, 298}, [this] { _onCloseBtnClick(); });
    return true;
}

void PublicNumber::setUpdate(bool show, unsigned /*arg*/) {
    if (show) {
        // The prompt goes in as real text, so each opening discards a code left from the last
        // time. useActivationCode() and editBoxEditingDidBegin() recognise an untouched box by
        // comparing with this same text.
        m_codeBox->setText(textOf(kPrompt));
        m_codeBox->setTextColor(kPromptColor);
    }
    // This runs on hiding too, so that a hidden box takes no touches.
    m_codeBox->setTouchEnabled(show);
}

void PublicNumber::_onCloseBtnClick() {
    playClick();
    setShow(false);
}

void PublicNumber::useActivationCode() {
    const std::string& code = m_codeBox->getText();
    // An untouched box holds the prompt, not an empty string, so both count as no code and nothing
    // is sent.
    if (code.empty() || code == textOf(kPrompt)) return showRefusal(kPrompt);

    const PlatformLogin& login = platform().account();
    const PlatformKind kind = login.platformKind();
    // A login of unknown platform is sent as Ad; other kinds go out as they are.
    sendAndWait(MSG_REQUEST_USE_EXCHANGECODE{
        {}, code, login.channel, codeOf(kind == PlatformKind::Unknown ? PlatformKind::Ad : kind)});
}

void PublicNumber::getGiftCallBack(const MSG_RESP_USE_EXCHANGECODE& answer) {
    const auto tip = std::ranges::find(kStatusTips, answer.status, &StatusTip::status);
    // The tip and the gift are not alternatives: RedeemedWithRemark passes through both steps,
    // while a status such as Expired stops after its tip.
    if (tip != kStatusTips.end()) showRefusal(tip->text);
    if (answer.status == GiftCodeStatus::Redeemed || answer.status == GiftCodeStatus::RedeemedWithRemark) {
        showGift(answer.rewardText.view());
    }
}

void PublicNumber::showGift(std::string_view rewardText) {
    m_codeBox->setText("");
    // Without a reward text there is nothing to parse or show, so the pop-up stays open with an
    // emptied box.
    if (rewardText.empty()) return;
    setShow(false);
    showRewards(RewardSource::General, kGiftTitle, parseRewards(rewardText));
}

void PublicNumber::editBoxEditingDidBegin(EditBox* box) {
    logInfo("editBox %p DidBegin !", static_cast<void*>(box));
    // The box edits in place, where the prompt would stand in front of the code.
    if (box->getText() == textOf(kPrompt)) box->setText("");
    // The colour changes at every start of editing, but only the prompt is wiped, so a code typed
    // earlier can be corrected.
    box->setTextColor(colors::kGreen);
}

void PublicNumber::editBoxEditingDidEnd(EditBox* box) {
    logInfo("editBox %p DidEnd !", static_cast<void*>(box));
}

// A code is worth its gift to whoever reads it, so the text stays out of the log.
void PublicNumber::editBoxTextChanged(EditBox* box, const std::string& /*text*/) {
    logInfo("editBox %p TextChanged", static_cast<void*>(box));
}

void PublicNumber::editBoxReturn(EditBox* box) {
    logInfo("editBox %p was returned !", static_cast<void*>(box));
}
