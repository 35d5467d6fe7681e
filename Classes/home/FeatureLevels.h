/*
 * Sets level thresholds as constants; the home page uses those for the tower and the world boss
 * both to admit taps and to gate badges.
 */
#pragma once

// The player levels at which features open.

constexpr int kIntensifyLevel = 3;
constexpr int kSummonLevel = 5;
constexpr int kFetterLevel = 10;
constexpr int kSweepLevel = 7;
constexpr int kQuestionnaireLevel = 11;
constexpr int kEvolutionLevel = 12;
constexpr int kRefiningLevel = 13;
constexpr int kMysteryShopLevel = 13;
constexpr int kWorldBossLevel = 15;
constexpr int kAdvanceLevel = 20;
constexpr int kTowerLevel = 20;
