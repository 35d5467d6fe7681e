/*
 * Serves many kinds of question with one set of buttons. setCommonTip stores the type, undoes what
 * an earlier type may have changed and lets arrangeButtons place the buttons this type needs. A
 * press on OK, Cancel or an option hands the stored type to the functions of TipActions.h, so the
 * type ties what is shown to what happens. A new type therefore needs a place in the arrangement
 * here as well as its actions there.
 */
#include "ui/dialogs/CCommonTip.h"

#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "ui/Kit.h"
#include "ui/dialogs/TipActions.h"

namespace {

constexpr TextId kDefaultTitle{40110};
constexpr TextId kIntensify{40226};
constexpr TextId kSell{40228};
constexpr TextId kBuySlots{40229};
constexpr TextId kMysteryShop{40561};
constexpr TextId kGoToTower{40845};
constexpr TextId kGoToActiveDungeons{40906};

constexpr std::string_view kPlainButton = "new_ui/btn_6.png";
constexpr std::string_view kConfirmButton = "new_ui/btn_19.png";

constexpr Vec2 kLeft{200, 370};
constexpr Vec2 kMiddle{320, 370};
constexpr Vec2 kRight{445, 370};
// Where the option buttons wait; each type that shows one moves it first.
constexpr Vec2 kOptionsAside{440, 420};

void showAt(CJXButton* button, Vec2 position) {
    button->setPosition(position);
    button->setVisible(true);
}

}  // namespace

bool CCommonTip::init() {
    logInfo("CCommonTip::init");
    if (!CMidTipFrame::init()) return false;

    addPicture(m_centerLayer, "new_ui/CommonRewardBg_3.png", {320, 500});
    m_title = addLabel(m_centerLayer, FontStyle::Text32, "", {320, 635}, {.color = colors::kGold});
    m_message = addLabel(m_centerLayer, FontStyle::Text26, "", {320, 410},
                         {.align = HAlign::Center, .box = {500, 300}, .valign = VAlign::Top});

    m_ok = addAnswer(texts::kOk, kRight, [this] { OnSureBtnClick(); });
    m_cancel = addAnswer(texts::kCancel, kLeft, [this] { OnCancelBtnClick(); });
    // The options start blank: each type that shows them writes its own captions.
    for (size_t i = 0; i < m_options.size(); ++i)
        m_options[i] = addAnswer(
            " ", kOptionsAside, [this, i] { OnAddBtnClick(m_options[i]); }, static_cast<int>(i));
    m_close = addCloseButton(m_centerLayer, {568, 649}, [this] { OnCloseBtnClicked(); });
    m_close->setVisible(false);
    setTouchEnabled(true);
    return true;
}

CJXButton* CCommonTip::addAnswer(const Caption& caption, Vec2 at, std::function<void()> onClick, int tag) {
    return addButton(m_centerLayer, kPlainButton, at,
                     {.caption = caption,
                      .captionAt = {2, 0},
                      .font = FontStyle::Text26,
                      .onClick = std::move(onClick),
                      .tag = tag});
}

void CCommonTip::setCommonTip(const std::string& text, const std::string& title, TipType type) {
    m_type = type;
    m_title->setString(title.empty() ? textOf(kDefaultTitle) : title);
    m_message->setString(text);

    setPicture(m_ok, kPlainButton);
    m_close->setVisible(false);
    for (CJXButton* option : m_options) option->setVisible(false);
    // These types, and those declared after GoActiveDungeons, keep OK and Cancel as the previous
    // message left them, apart from OK's plain picture. The comparison relies on the order of the
    // enum, so a new type that needs its own buttons must be declared before that end.
    if (type == TipType::None || type == TipType::KeepButtons || type > TipType::GoActiveDungeons) return;

    m_ok->setVisible(false);
    m_cancel->setVisible(false);
    arrangeButtons();
}

void CCommonTip::arrangeButtons() {
    using enum CommonTipType;
    switch (m_type) {
        case Blocking:
        // No button at all: the player cannot answer such a message.
        case SecondBlocking: return;

        case Notice:
        case InertNotice:
        case FirstBattle:
        case SweepNotice:
        case AfterBattleNotice: return showAt(m_ok, kMiddle);

        case PeachResult:
            // Without sharing, OK stands alone in the middle; with it, Share takes the left place
            // and OK moves to the right.
            if (!player().isOpenAdShare()) return showAt(m_ok, kMiddle);
            showOptions({{texts::kShare, kLeft}});
            return showAt(m_ok, kRight);

        case HeroSlotsFull:
            // Neither OK nor Cancel is shown, so a touch outside the frame is the way to leave;
            // see onTouchBegan.
            return showOptions({{kIntensify, {190, 450}}, {kSell, {327, 450}}, {kBuySlots, {464, 450}}});
        case ShopCurrencyShort:
            showOptions({{texts::kStoryStages, {220, 470}}, {texts::kActiveStages, {420, 470}}});
            return showAt(m_cancel, kMiddle);

        case MaterialMissing:
            return showRoutes({{texts::kActiveStages, {220, 370}}, {kMysteryShop, {420, 370}}});
        case GoTower: return showRoutes({{kGoToTower, kMiddle}});
        case GoWorldBoss: return showRoutes({{texts::kWorldBoss, kMiddle}});
        case GoActiveDungeons: return showRoutes({{kGoToActiveDungeons, kMiddle}});

        // Types without a case of their own become a plain question with OK and Cancel.
        default: return showOkAndCancel();
    }
}

void CCommonTip::showOkAndCancel() {
    setPicture(m_ok, kConfirmButton);
    showAt(m_ok, kRight);
    showAt(m_cancel, kLeft);
}

// Takes at most three options, the number of buttons made in init. Their order matters: the first
// gets tag 0, and chooseTipOption receives that number. For HeroSlotsFull, selling is option 1.
void CCommonTip::showOptions(std::initializer_list<Option> options) {
    auto button = m_options.begin();
    for (const Option& option : options) {
        captionOf(*button)->setString(option.caption);
        showAt(*button++, option.position);
    }
}

void CCommonTip::showRoutes(std::initializer_list<Option> routes) {
    showOptions(routes);
    m_close->setVisible(true);
}

bool CCommonTip::onTouchBegan(const Touch& touch) {
    // This type has neither Cancel nor a close button.
    if (m_type != TipType::HeroSlotsFull || !isVisibleInTree()) return false;
    // Touches on the frame are left to the buttons; only one beside it closes the message.
    if (m_frame->containsWorldPoint(touch.location)) return false;
    setShow(false);
    return true;
}

void CCommonTip::OnSureBtnClick() {
    confirmTip(m_type);
}

void CCommonTip::OnCancelBtnClick() {
    cancelTip(m_type);
}

void CCommonTip::OnAddBtnClick(const Node* sender) {
    chooseTipOption(m_type, static_cast<size_t>(sender->getTag()));
}

void CCommonTip::OnCloseBtnClicked() {
    _onCloseBtnClicked();
}
