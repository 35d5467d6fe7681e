#pragma once

#include "data/tables/rows/TextId.h"
#include "home/MenuScreen.h"

/// The settings screen: a grid of options, and the version line.
class CSettingMain : public Creatable<CSettingMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Settings;

    bool init() override;

    /// The questionnaire has been answered.
    void closeQuetionBtn();

private:
    /// The value numbers the button's picture, and is its tag.
    enum class Option { Sound = 1, Leave = 2, GiftCode = 3, MoveServer = 4, Questionnaire = 5, Notice = 6 };

    void addOption(Option option, TextId caption);
    Node* buttonOf(Option option) const;
    static void OnOptionPetBtnClicked(Option option);

    Layer* m_centerLayer = nullptr;
};
