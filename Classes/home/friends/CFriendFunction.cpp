/*
 * Offers three actions for the friend whose id was stored by setFriend. The gift is requested from
 * the friends manager straight away, while deletion only marks the friend and asks for
 * confirmation. The gift button is brought up to date whenever the pop-up is shown.
 */
#include "home/friends/CFriendFunction.h"

#include "data/managers/CFriendsManager.h"
#include "home/friends/FriendTexts.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kChooseAnAction{40454};
constexpr TextId kConfirmDeletion{40204};
constexpr TextId kDelete{40205};
constexpr TextId kClose{40389};

constexpr Rgb kPromptColor{251, 243, 211};
constexpr Rgb kCaptionColor{255, 134, 1};
constexpr Rgb kUsedUpColor{100, 100, 100};

}  // namespace

bool CFriendFunction::init() {
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Layer* layer = addCenterLayer(this);
    addPicture(layer, "new_ui/FrienUi_BG.png", {320, 533});
    addPicture(layer, "new_ui/friendsFun_title.png", {320, 750});
    addLabel(layer, FontStyle::Text20, kChooseAnAction, {328, 715}, {.color = kPromptColor});

    // The outer lambda is used only during init and may capture by reference; the click handler
    // lives on, so it copies the choice.
    const auto addChoice = [&](float y, TextId caption, Choice choice) {
        return addButton(layer, "new_ui/ViewFriend_Btn.png", {322, y},
                         {.caption = caption,
                          .captionAt = {0, 3},
                          .captionColor = kCaptionColor,
                          .font = FontStyle::Text26,
                          .onClick = [this, choice] { OnFunctionBtnClick(choice); },
                          .tag = static_cast<int>(choice)});
    };
    m_giveButton = addChoice(658, texts::kGiveGift, Choice::Give);
    addChoice(578, kDelete, Choice::Delete);
    addChoice(498, kClose, Choice::Close);
    return true;
}

void CFriendFunction::setUpdate(bool show, unsigned /*arg*/) {
    if (show) setManualBtnState();
}

void CFriendFunction::setManualBtnState() {
    // A call while hidden is skipped, since the next showing runs this again.
    if (!isVisible()) return;
    const bool given = friendsManager().IsGivingUserID(m_friendId);
    // White has to be set back explicitly, because the same button may have been greyed for
    // another friend.
    const Rgb tint = given ? kUsedUpColor : colors::kWhite;
    m_giveButton->setStateEnabled(!given);
    m_giveButton->setColor(tint);
    captionOf(m_giveButton)->setColor(tint);
}

void CFriendFunction::OnFunctionBtnClick(Choice choice) {
    switch (choice) {
        case Choice::Give: friendsManager().RequestGiving(m_friendId); break;
        case Choice::Delete:
            // The confirmation message is given no id, so the friend must be selected before it
            // opens.
            friendsManager().selectFriend(m_friendId);
            showMessage(kConfirmDeletion, TipType::DeleteFriend, kDelete);
            break;
        case Choice::Close: setShow(false, 0); break;
    }
}
