/*
 * Answers questions about an owned hero by combining its record with its kind's table row, both
 * held by reference.
 */
#include "heroes/OwnedHero.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"

bool OwnedHero::isGoldHero() const {
    return CPlayer::IsGoldHero(kind.ID);
}

bool OwnedHero::isExpHero() const {
    return CPlayer::IsCashHero(kind.ID);
}

uint32_t OwnedHero::totalExp() const {
    // The table gives the total for the level reached, and the record adds what was gathered
    // since.
    return static_cast<uint32_t>(CStaticDB::Instance()->getHeroLvlTotalExp(kind.Star, record.level)) +
           record.exp;
}

std::optional<OwnedHero> findOwnedHero(uint32_t onlyId) {
    const MSG_HERO_DB* record = player().getHeroInfo(onlyId);
    const T_HeroInfo* kind = record ? CStaticDB::Instance()->getHeroInfo(record->baseId) : nullptr;
    if (!kind) return std::nullopt;
    return OwnedHero{*record, *kind};
}
