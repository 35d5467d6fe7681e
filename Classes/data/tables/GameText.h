#pragma once

#include <cstdint>
#include <string>

#include "data/tables/rows/Codes.h"

namespace engine {
struct Rgb;
}
struct T_Fetters;

// The texts, colours, font styles and sounds that stand for the tables' small codes.

std::string GetRaceName(uint8_t race);
std::string GetPassiveTypeResume(uint8_t passiveType);
std::string GetAttributeTypeResume(Element element);
std::string GetAttackTypeResume(AttackType type);
std::string GetStageStarCondision(StarConditionKind kind, uint16_t value);
std::string GetFetterResume(const T_Fetters& fetter);

engine::Rgb GetColorByAttribute(Element element);
/// The font style id of damage numbers.
int GetFontTypeByAttType(Element element);

void PlaySkillAudioEffect(SkillKind kind);
/// Every battle has the same music.
void PlayBattleBgMusic(uint16_t dungeonId);
