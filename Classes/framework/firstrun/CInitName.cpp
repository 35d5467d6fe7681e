/*
 * Shows the dialog in which a new player chooses a name, and sends the name to the server once it
 * passes the local checks. The dice button puts a random name into the box as its default text. OK
 * tests the box's text with faultOf and either shows a tip over the field or sends the request.
 * The box can be edited only while the dialog is shown.
 */
#include "framework/firstrun/CInitName.h"

#include <optional>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/overlay/CStateCenter.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "ui/Kit.h"
#include "ui/widgets/JXEditBox.h"

namespace {

constexpr TextId kRefusedCharacter{40167};
constexpr TextId kLengthRule{40168};
constexpr TextId kTitle{40184};
constexpr TextId kPrompt{40185};
constexpr TextId kEmptyName{40186};

constexpr std::string_view kRefusedCharacters = "()[]=+-''/:,.{} \n";
constexpr size_t kMaxNameBytes = 18;
// Looser than the byte limit above, so the box alone does not enforce it: 20 letters can be typed
// and are refused on OK.
constexpr uint32_t kMaxTypedCharacters = 32;

constexpr Vec2 kRefusalAt{320, 500};  // on the name field

// The first fault found decides the tip, so the order of the checks matters. No value means that
// the name is acceptable.
std::optional<TextId> faultOf(const std::string& name) {
    // The text of the empty-name tip is not accepted as a name; it gets the prompt instead.
    if (name == textOf(kEmptyName)) return kPrompt;
    // The space is among these characters, so a name of blanks is reported here and not as empty.
    if (name.find_first_of(kRefusedCharacters) != std::string::npos) return kRefusedCharacter;
    if (name.empty()) return kEmptyName;
    // size() counts bytes, not characters. In UTF-8, six characters of three bytes make 18 and
    // pass, a seventh makes 21 and fails, while plain letters may number 18.
    if (name.size() > kMaxNameBytes) return kLengthRule;
    return std::nullopt;
}

}  // namespace

bool CInitName::init() {
    logInfo("CInitName::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    Layer* center = addCenterLayer(this);
    addPicture(center, "PromptFrame_BG.png", kDesignCenter);
    addPicture(center, "new_ui/CommonRewardBg_3.png", kDesignCenter);
    addLabel(center, FontStyle::Text32, kTitle, {320, 623}, {.color = colors::kGold});
    addLabel(center, FontStyle::Text30, kPrompt, {190, 540}, {.color = colors::kGold});
    addLabel(center, FontStyle::Text25, kLengthRule, {320, 430}, {.maxWidth = 480});
    addButton(center, "new_ui/btn_6.png", {320, 345},
              {.caption = texts::kOk, .captionAt = {2, 1}, .font = FontStyle::Text22, .onClick = [this] {
                   OnSureBtnClick();
               }});
    addButton(center, "new_ui/DiceIcon.png", {540, 490},
              {.onClick = [this] { OnRandNameBtnClick(); }, .silent = true});

    Sprite* field = addPicture(center, "new_ui/FreSearchBg.png", {320, 490}, {.scale = 1.3});
    // At the field's corner the box, shrunk about its middle, fits inside our field; 7 up centres its text.
    m_nameBox = addNode(field, JXEditBox::create(330, 30, 5, 0, 25), {0, 7}, {.scale = 0.77});
    m_nameBox->SetDefaultTextColor(colors::kGreen);
    m_nameBox->SetInputTextColor(colors::kGreen);
    m_nameBox->SetCursorColor(colors::kWhite);
    m_nameBox->setInputMaxLength(kMaxTypedCharacters);
    // Stays off until setUpdate reports that the dialog is shown.
    m_nameBox->SetEditEnable(false);
    SetEditboxName();
    return true;
}

void CInitName::setUpdate(bool show, unsigned) {
    m_nameBox->SetEditEnable(show);
}

void CInitName::SetEditboxName() {
    std::string name;
    CStaticDB::Instance()->GetOneRandName(name);
    // Clears what was typed, so that it does not stay in the box along with the newly rolled
    // default.
    m_nameBox->SetText("");
    m_nameBox->setDefaultText(name);
}

bool CInitName::isNameIllegal() const {
    const std::optional<TextId> fault = faultOf(m_nameBox->GetText());
    if (fault) overlay().setFloatingTip(textOf(*fault), kRefusalAt, colors::kRed);
    return !fault;
}

void CInitName::SendRequestPlayerName() {
    if (!isNameIllegal()) return;
    sendAlone(MSG_REQUEST_PLAYER_NAME{{}, std::string_view(m_nameBox->GetText())}, WaitId::PlayerName);
}
