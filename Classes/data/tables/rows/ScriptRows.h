#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/TextId.h"

/// "mapresume.csv"
struct T_MapresumeInfo {
    uint16_t id = 0;
    std::string text;
};

/// The two halves of a random player name ("last_name.csv", "name.csv").
using T_RandLastNameInfos = T_MapresumeInfo;
using T_RandNameInfos = T_MapresumeInfo;

/// One step of a guide ("guide.csv"), in design coordinates.
struct T_GuidePage {
    uint8_t guideId = 0;
    uint8_t triggerLevel = 0;
    std::vector<TextId> dialogTexts;
    GuideStepKind stepKind{};
    uint8_t placementMode = 0;
    float x = 0;
    float y = 0;
    float dragToX = 0;
    float dragToY = 0;
    uint16_t tapWidth = 0;
    uint16_t tapHeight = 0;
    uint8_t arrowDirection = 0;
};

struct T_Guide {
    uint8_t id = 0;
    uint8_t triggerLevel = 0;  ///< from the first page
    std::vector<T_GuidePage> pages;
};

/// One line of a story plot ("plot.csv").
struct T_PlotPageInfo {
    uint16_t plotId = 0;
    uint8_t triggerKind = 0;
    uint8_t firstMatch = 0;
    uint8_t secondMatch = 0;
    uint16_t speakerPicture = 0;
    std::string speakerName;
    std::string text;
    uint8_t sound = 0;  ///< 0: the default
};

/// The trigger and its match values are those of the first page.
struct T_PlotInfo {
    uint16_t id = 0;
    uint8_t triggerKind = 0;
    uint8_t firstMatch = 0;
    uint8_t secondMatch = 0;
    std::vector<T_PlotPageInfo> pages;
};

/// A help text ("explan.csv").
struct T_ExplainInfo {
    uint16_t id = 0;
    std::vector<std::string> lines;
};

/// "player_question.csv"
struct T_PlayerQuestionInfo {
    uint16_t id = 0;
    std::string question;
    std::vector<std::string> answers;
    uint8_t multipleChoice = 0;
};
