#pragma once

#include <map>
#include <set>
#include <string>

#include "ui/frames/CBigCenterFrame.h"
#include "ui/popups/PopupKind.h"

struct T_PlayerQuestionInfo;

/// The questionnaire: every question of the table, each with one answer to choose or several. Hiding it
/// forgets the choices.
class GameQuestion : public Creatable<GameQuestion, CBigCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::Questionnaire;

    /// The setting that is 1 once this player has been offered the questionnaire.
    static std::string offeredKey();
    /// Shows it from the player's level 11 until it is answered, once for each player. True when it shows.
    static bool offerOnce();

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Holds until the pop-up hides.
    void setOpenedFromSettings(bool fromSettings) { m_openedFromSettings = fromSettings; }
    /// Hides it. Unless the settings opened it, the home page makes its next offer.
    void CloseThis();

private:
    /// In its own group, tagged with the question's id: each answer's button, tagged with the answer's number
    /// from 1, and its text; a single choice's one dot (tag 0), or a tick for each answer (tag 100 + number).
    struct Question {
        Node* group = nullptr;
        Sprite* dot = nullptr;       ///< moves to the chosen answer
        std::vector<Sprite*> ticks;  ///< of a multiple choice, by answer
        std::vector<Vec2> places;    ///< of the answers' buttons
        std::set<size_t> chosen;     ///< answers count from 0

        void showMarks() const;
    };

    void addRewardLine();
    void _CreateInfoView();
    void addQuestion(const T_PlayerQuestionInfo& row, float top);
    void _CreateOption(Question& question, bool multipleChoice, Vec2 at);
    static void OnOptionBtnClick(Question& question, size_t answer);
    static void OnMultiSelBtnClick(Question& question, size_t answer);
    void OnSubmitBtnClick();
    static void OnCoinBoxBtnClick();

    ScrollView* m_view = nullptr;
    std::map<uint16_t, Question> m_questions;  ///< by id
    bool m_openedFromSettings = false;
};
