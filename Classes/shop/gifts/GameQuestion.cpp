/*
 * Offers a questionnaire, draws it from the question table and sends the chosen answers. offerOnce
 * decides whether to open it and notes that per player. _CreateInfoView stacks the questions from
 * the top down, and each one gets a Question entry in m_questions that holds its marks and its
 * chosen answers. Taps change the chosen set and then call showMarks, so the marks follow from the
 * set alone. Submitting reads the same sets, and hiding the screen clears them.
 */
#include "shop/gifts/GameQuestion.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/services/Settings.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/FeatureLevels.h"
#include "net/Requests.h"
#include "net/protocol/GiftRecords.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

/// The double n is in keys that devices have stored.
constexpr std::string_view kOfferedKey = "OpenGameQuestionn%I64d";

constexpr TextId kTitle{40734};
constexpr TextId kRewardCaption{40742};
constexpr TextId kSubmit{40738};
constexpr TextId kAnswerEverything{40735};

constexpr uint16_t kQuestionnaireSeries = 19;
constexpr uint16_t kCoinBoxSeries = 14;

constexpr Size kViewSize{550, 550};
constexpr float kRowHeight = 65;
constexpr Rgb kQuestionColor{95, 13, 0};
constexpr Rgb kAnswerColor{88, 55, 33};

/// The reward of a series' first step, as a list of one; empty when there is no such step.
std::vector<T_Reward> firstRewardOf(uint16_t series) {
    const T_AchievementInfo* step = CStaticDB::Instance()->getAchievementInfoByMark(series, 1);
    if (!step) return {};
    return {step->reward};
}

// The tags are unique within a question's group: the dot has 0, the buttons count from 1 and the
// ticks from 101, so the third answer has button 3 and tick 103.
constexpr int kDotTag = 0;
constexpr int kTickTag = 100;  // and the answer's number

void addRowText(Node* parent, const std::string& text, float top, Rgb color) {
    // The box is 70 high and centred 50 below the row's top, so the text starts 15 below that top
    // and longer text grows downward.
    addLabel(parent, FontStyle::Outline20, text, {320, top - 50},
             {.box = {460, 70}, .color = color, .valign = VAlign::Top});
}

}  // namespace

std::string GameQuestion::offeredKey() {
    // The user's id is part of the key, so players who share a device are each asked.
    return formatString(kOfferedKey, player().getUserID());
}

bool GameQuestion::offerOnce() {
    const std::string key = offeredKey();
    const bool answered = player().getAchieveValue(AchievementValue::QuestionnaireAnswered) != 0;
    if (Settings::getInt(key) != 0 || answered || player().getLvl() < kQuestionnaireLevel) return false;
    popups().show(PopupKind::Questionnaire);
    // Noted only once it shows, so that a player who is not yet asked is asked later.
    if (!popups().isShown(PopupKind::Questionnaire)) return false;
    Settings::setInt(key, 1);
    return true;
}

bool GameQuestion::init() {
    logInfo("GameQuestion::init()");
    if (!CBigCenterFrame::init(/*withCloseButton=*/true)) return false;

    setTitle(kTitle);
    addRewardLine();
    _CreateInfoView();
    addButton(m_centerLayer, "battleIcon_3.png", {550, 750}, {.hidden = true, .onClick = OnCoinBoxBtnClick});
    addButton(m_centerLayer, "new_ui/btn_5.png", {320, 130},
              {.caption = kSubmit, .font = FontStyle::Text25, .onClick = [this] { OnSubmitBtnClick(); }});
    return true;
}

void GameQuestion::addRewardLine() {
    addLabel(m_centerLayer, FontStyle::Text25, kRewardCaption, {250, 790},
             {.color = colors::kGold, .maxWidth = 320});
    RewardSlot* slot = addRewardSlot(m_centerLayer, {460, 790},
                                     {.amountAt = {35, -30},
                                      .amountFont = FontStyle::Number18,
                                      .frame = {.scale = 0.8f},
                                      .nameAt = {0, -50},
                                      .nameFont = FontStyle::Text25,
                                      .source = RewardSource::Achievement});
    // The list holds one reward or none, so a missing achievement step simply leaves the slot
    // unfilled.
    for (const T_Reward& reward : firstRewardOf(kQuestionnaireSeries)) slot->show(reward);
}

void GameQuestion::_CreateInfoView() {
    addPicture(m_centerLayer, "QuestionPaper.png", {320, 445});
    m_view =
        addNode(m_centerLayer, ScrollView::create(kViewSize, ScrollView::Direction::Vertical), {40, 170});

    // Positions run down from this height to 0. The number has to cover the lines of the questions
    // and of the answers alike, or the last ones would fall below the container.
    float top = kRowHeight * CStaticDB::Instance()->GetPlayerQuestionAllNum() + 5;
    m_view->setContainerSize({kViewSize.width, top});
    for (const auto& [id, row] : CStaticDB::Instance()->questions()) {
        addQuestion(row, top);
        // A question takes one line and one more for each answer: with four answers the next
        // question starts 5 x 65 = 325 lower.
        top -= kRowHeight * static_cast<float>(1 + row.answers.size());
    }
    m_view->scrollToStart();
}

void GameQuestion::addQuestion(const T_PlayerQuestionInfo& row, float top) {
    Node* container = m_view->getContainer();
    addPicture(container, "new_ui/TitleIcon.png", {50, top - 30});
    addRowText(container, row.question, top, kQuestionColor);

    // The buttons' click handlers keep a reference to this entry, so it must stay in place in
    // m_questions as long as the buttons exist.
    Question& question = m_questions[row.id];
    const bool multipleChoice = row.multipleChoice != 0;
    question.group = addGroup(container, {}, {.tag = row.id});
    // Only a single choice has a dot; for a multiple choice it stays null, which showMarks tests.
    // The dot's z of 1 draws it over the option buttons, which are added later.
    if (!multipleChoice) {
        question.dot =
            addPicture(question.group, "new_ui/PointIcon.png", {}, {.hidden = true, .tag = kDotTag, .z = 1});
    }
    for (const std::string& answer : row.answers) {
        // Steps down before drawing, since the question's own line takes the first row: from a top
        // of 400 the first answer's row starts at 335 and its button stands at 305.
        top -= kRowHeight;
        _CreateOption(question, multipleChoice, {60, top - 30});
        addRowText(question.group, answer, top, kAnswerColor);
    }
}

void GameQuestion::_CreateOption(Question& question, bool multipleChoice, Vec2 at) {
    const auto choose = multipleChoice ? OnMultiSelBtnClick : OnOptionBtnClick;
    // Taken before the place is added, so it is the answer's index from 0. The tag is one higher,
    // which leaves 0 to the dot.
    const size_t answer = question.places.size();
    const int number = static_cast<int>(answer) + 1;
    question.places.push_back(at);
    addButton(question.group, multipleChoice ? "btn_27.png" : "btn_26.png", at,
              {.inList = true,
               .onClick = [choose, &question, answer] { choose(question, answer); },
               .tag = number});
    if (multipleChoice) {
        question.ticks.push_back(addPicture(question.group, "Tick_Icon.png", at,
                                            {.hidden = true, .scale = 0.8, .tag = kTickTag + number}));
    }
}

void GameQuestion::Question::showMarks() const {
    // A single choice has no ticks, so the loop does nothing there and the one dot is moved to the
    // chosen place instead.
    for (size_t answer = 0; answer < ticks.size(); ++answer)
        ticks[answer]->setVisible(chosen.contains(answer));
    if (!dot) return;
    dot->setVisible(!chosen.empty());
    if (!chosen.empty()) dot->setPosition(places[*chosen.begin()]);
}

void GameQuestion::OnOptionBtnClick(Question& question, size_t answer) {
    // Replaces the whole set, so a single choice never holds more than one answer, and a second
    // tap on the same one keeps it.
    question.chosen = {answer};
    question.showMarks();
}

void GameQuestion::OnMultiSelBtnClick(Question& question, size_t answer) {
    // The insertion fails when the answer is already chosen, and the tap then takes it back.
    if (!question.chosen.insert(answer).second) question.chosen.erase(answer);
    question.showMarks();
}

void GameQuestion::setUpdate(bool show, unsigned /*arg*/) {
    // Everything is reset on hiding, so the next opening starts without marks and at the top.
    if (show) return;
    for (auto& [id, question] : m_questions) {
        question.chosen.clear();
        question.showMarks();
    }
    m_view->scrollToStart();
    m_openedFromSettings = false;
}

void GameQuestion::OnSubmitBtnClick() {
    MSG_REQUEST_UPLOAD_QUESTIONAIRE request{{}, static_cast<uint8_t>(m_questions.size())};
    for (const auto& [id, question] : m_questions) {
        // One unanswered question stops the whole submission; the partly filled request is
        // dropped.
        if (question.chosen.empty()) return showScreenTip(kAnswerEverything);
        std::string letters;
        // An answer's index becomes its letter: 0 and 2 are sent as A and C.
        for (const size_t answer : question.chosen) letters += static_cast<char>('A' + answer);
        request.setAnswers(id, letters);
    }
    sendAndWait(request);
}

void GameQuestion::OnCoinBoxBtnClick() {
    const std::vector<T_Reward> rewards = firstRewardOf(kCoinBoxSeries);
    // With no reward in the table no dialog opens.
    if (!rewards.empty()) showRewards(RewardSource::Achievement, kRewardCaption, rewards);
}

void GameQuestion::CloseThis() {
    auto* home = existingScreen<CTeamDisplay>();
    // The flag is read before the screen is hidden, because setUpdate clears it on hiding. A
    // questionnaire opened from the settings is not part of the chain of offers, so closing it
    // does not ask for the next one.
    if (home && !m_openedFromSettings) home->checkSign();
    setShow(false);
}
