/*
 * Maps a hero id to picture frames and puts them on sprites and buttons. A private function for
 * each kind of picture reads the hero's row, builds a picture name from one of its fields and
 * fetches the frame. The public Create and Set functions pass that frame to the shared helpers, so
 * both give the same picture for the same id. Shadows go by picture number and skip the hero
 * table; figures can do so too.
 */
#include "ui/pictures/HeroPictures.h"

#include "data/tables/CStaticDB.h"
#include "framework/platform/PlatformManager.h"
#include "host/HostBridge.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/pictures/PictureOf.h"
#include "ui/pictures/SpriteFrames.h"
#include "ui/widgets/CJXLabelFont.h"

namespace {

/// Figures from this id on are drawn at the size at which they show.
constexpr uint16_t kFirstFullSizeFigure = 30000;
// Smaller figures are enlarged by 300 / 256, about 1.17, so a requested scale of 0.8 becomes
// 0.9375.
constexpr float kFigureEnlargement = 300.0f / 256;

// Gives null for an id that the table does not hold; each caller here checks for it before reading
// a field.
const T_HeroInfo* findHero(uint16_t id) {
    return CStaticDB::Instance()->getHeroInfo(id);
}

/// The picture that one of the hero's fields numbers.
template <class Field>
SpriteFrame* heroPicture(uint16_t id, std::string_view pattern, Field T_HeroInfo::*field) {
    // The pattern must hold one number, which the chosen field fills. Whether the name contains a
    // slash then decides in findPicture between a file of its own and a cached frame.
    const T_HeroInfo* hero = findHero(id);
    return hero ? findPicture(formatString(pattern, hero->*field)) : nullptr;
}

// A hero id is first turned into the picture number in fetterId, then the function calls itself
// once with that number. A picture number goes straight into the file name, without a check that
// any hero uses it.
SpriteFrame* display(uint16_t id, bool byPicture) {
    if (!byPicture) {
        const T_HeroInfo* hero = findHero(id);
        return hero ? display(hero->fetterId, true) : nullptr;
    }
    const std::string file = formatString("Pet/PetDisplayIcon_%d.png", id);
    // The platform decides whether the figure files have to be decrypted on loading. Only the full
    // figures take this branch; the other pictures go through findPicture.
    return PlatformManager::IsIconDecrypt() ? GetSpriteFrameWithEncryptTextName(file)
                                            : GetSpriteFrameWithTexName(file);
}

// Id 0 stands for no hero and returns before the table is asked. The number in the file name is
// the hero's fetterId, not the id, so heroes with the same fetterId share an icon.
SpriteFrame* squareIcon(uint16_t id) {
    return id == 0 ? nullptr : heroPicture(id, "Pet/HeroIcon_%d.png", &T_HeroInfo::fetterId);
}

SpriteFrame* roundIcon(uint16_t id) {
    return heroPicture(id, "Pet/PetIcon_%d.png", &T_HeroInfo::fetterId);
}

// Numbered by attribute, so all heroes of one attribute share a bubble; attributeIcon and scenery
// work the same way with other pictures.
SpriteFrame* bubble(uint16_t id) {
    return heroPicture(id, "PetBubble_%d.png", &T_HeroInfo::Attribute);
}

// Uses the hero's Star as the quality, and takes the name from qualityFramePicture so that hero
// and item frames stay alike.
SpriteFrame* qualityFrame(uint16_t id) {
    const T_HeroInfo* hero = findHero(id);
    return hero ? findPicture(qualityFramePicture(hero->Star)) : nullptr;
}

SpriteFrame* attackTypeIcon(uint16_t id) {
    return heroPicture(id, "new_03/Spr_%d.png", &T_HeroInfo::AtkType);
}

SpriteFrame* attributeIcon(uint16_t id) {
    return heroPicture(id, "AttributeIconBall_%d.png", &T_HeroInfo::Attribute);
}

SpriteFrame* scenery(uint16_t id) {
    return heroPicture(id, "Pet/HeroMap_%d.jpg", &T_HeroInfo::Attribute);
}

// Goes from the hero to its passive skill and names the icon after the skill's kind. A hero
// without a known passive skill gives null, just as an unknown hero does.
SpriteFrame* friendSkillIcon(uint16_t id) {
    const T_HeroInfo* hero = findHero(id);
    const T_SkillInfo* skill = hero ? CStaticDB::Instance()->getSkillInfo(hero->PassiveSklID) : nullptr;
    if (!skill) return nullptr;
    // Buffs differ by effect, so their icon name carries two numbers, the kind and the effect;
    // other kinds need the kind alone.
    if (skill->kind == SkillKind::Buff) {
        return findPicture(formatString("FriendSkillIcon_%d_%d.png", skill->kind, skill->effect));
    }
    // A chain explosion has no icon name of its own here and borrows that of the plain explosion.
    const SkillKind kind = skill->kind == SkillKind::ChainExplosion ? SkillKind::Explosion : skill->kind;
    return findPicture(formatString("FriendSkillIcon_%d.png", kind));
}

// Decides both the shadow's picture and its scale. The two must agree, so change the condition
// here and not at one of its uses.
bool hasOwnShadows() {
    return g_DeviceMarkType == kCapableDevice;
}

SpriteFrame* shadow(uint16_t picture) {
    return findPicture(hasOwnShadows() ? formatString("Pet/PetShader_%d.png", picture) : "HeroShade.png");
}

// Whole stars only: the division drops the remainder, so an advance below kAdvancePerStar counts
// as none. Both label functions below use this, which keeps their numbers equal.
uint8_t advanceStars(int advance) {
    return static_cast<uint8_t>(advance / MSG_HERO_DB::kAdvancePerStar);
}

}  // namespace

Sprite* CreateHeroDisplay(uint16_t id, bool byPicture) {
    return spriteOf(display(id, byPicture));
}

// An unknown hero leaves the old figure on the sprite, so a sprite that is reused for another id
// can go on showing the previous hero.
void SetHeroDisplay(Sprite* sprite, uint16_t id, bool byPicture) {
    setPicture(sprite, display(id, byPicture));
}

void SetHeroDisplayByImageIdx(Sprite* sprite, uint16_t picture) {
    SetHeroDisplay(sprite, picture, true);
}

CJXButton* CreateHeroDisplayBtn(uint16_t id, bool byPicture) {
    return buttonOf(display(id, byPicture));
}

void SetHeroDisplayBtn(CJXButton* button, uint16_t id, bool byPicture) {
    setButtonFrame(button, display(id, byPicture));
}

// The limit itself counts as full size: 30000 keeps the given scale, 29999 is enlarged. The id is
// compared as it is passed, without a look at the hero table.
float heroDisplayScale(float scale, uint16_t id) {
    return id >= kFirstFullSizeFigure ? scale : scale * kFigureEnlargement;
}

void SetHeroDisplayScale(Node* node, float scale, uint16_t id) {
    if (node) node->setScale(heroDisplayScale(scale, id));
}

Sprite* CreateHeroIcon(uint16_t id) {
    return spriteOf(squareIcon(id));
}

void SetHeroIcon(Sprite* sprite, uint16_t id) {
    setPicture(sprite, squareIcon(id));
}

CJXButton* CreateHeroIconBtn(uint16_t id) {
    return buttonOf(squareIcon(id));
}

void SetHeroIconBtn(CJXButton* button, uint16_t id) {
    setButtonFrame(button, squareIcon(id));
}

Sprite* CreateHeroCircleIcon(uint16_t id) {
    return spriteOf(roundIcon(id));
}

void SetHeroCircleIcon(Sprite* sprite, uint16_t id) {
    setPicture(sprite, roundIcon(id));
}

CJXButton* CreateHeroCircleIconBtn(uint16_t id) {
    return buttonOf(roundIcon(id));
}

void SetHeroCircleIconBtn(CJXButton* button, uint16_t id) {
    setButtonFrame(button, roundIcon(id));
}

Sprite* CreateBubbleIcon(uint16_t id) {
    return spriteOf(bubble(id));
}

void SetBubbleIcon(Sprite* sprite, uint16_t id) {
    setPicture(sprite, bubble(id));
}

CJXButton* CreateBubbleBtn(uint16_t id) {
    return buttonOf(bubble(id));
}

void SetBubbleBtn(CJXButton* button, uint16_t id) {
    setButtonFrame(button, bubble(id));
}

Sprite* CreateHeroFrame(uint16_t id) {
    return spriteOf(qualityFrame(id));
}

void SetHeroFrame(Sprite* sprite, uint16_t id) {
    setPicture(sprite, qualityFrame(id));
}

CJXButton* CreateHeroFrameBtn(uint16_t id) {
    return buttonOf(qualityFrame(id));
}

void SetHeroFrameBtn(CJXButton* button, uint16_t id) {
    setButtonFrame(button, qualityFrame(id));
}

// Does not check the quality; a number without a frame shows up only when the picture is looked
// up.
std::string qualityFramePicture(uint8_t quality) {
    return formatString("HeroIconFrame_%d.png", quality);
}

Sprite* CreateFreSkillIcon(uint16_t id) {
    return spriteOf(friendSkillIcon(id));
}

void SetFreSkillIcon(Sprite* sprite, uint16_t id) {
    setPicture(sprite, friendSkillIcon(id));
}

Sprite* CreateAtkTypeIcon(uint16_t id) {
    return spriteOf(attackTypeIcon(id));
}

void SetAtkTypeIcon(Sprite* sprite, uint16_t id) {
    setPicture(sprite, attackTypeIcon(id));
}

Sprite* CreateAttributeIcon(uint16_t id) {
    return spriteOf(attributeIcon(id));
}

void SetAttributeIcon(Sprite* sprite, uint16_t id) {
    setPicture(sprite, attributeIcon(id));
}

Sprite* CreateHeroMap(uint16_t id) {
    return spriteOf(scenery(id));
}

void SetHeroMap(Sprite* sprite, uint16_t id) {
    setPicture(sprite, scenery(id));
}

Sprite* CreateMonsterShader(uint16_t picture, float scale) {
    Sprite* sprite = spriteOf(shadow(picture));
    if (sprite && hasOwnShadows()) sprite->setScale(scale);
    return sprite;
}

void SetMonsterShader(Sprite* sprite, uint16_t picture, float scale) {
    // The scale is set on the sprite directly below, so a null sprite has to end here; setPicture
    // would have tolerated it.
    if (!sprite) return;
    setPicture(sprite, shadow(picture));
    // The shared shade is drawn at twice the given scale: for 0.5 a figure's own shadow gets 0.5
    // and the shade gets 1. The scale is set even if no picture was found.
    sprite->setScale(hasOwnShadows() ? scale : 2 * scale);
}

void SetHeroNameWithAdvance(CJXLabelFont* label, const std::string& name, int advance) {
    const uint8_t stars = advanceStars(advance);
    // The name is passed through unchanged when there are no stars, so no "+0" is ever appended.
    if (label) label->setString(stars == 0 ? name : formatString("%s +%d", name, stars));
}

// Unlike SetHeroNameWithAdvance it needs a label that is not null.
void showAdvanceStars(CJXLabelFont* label, int advance) {
    const uint8_t stars = advanceStars(advance);
    label->setVisible(stars != 0);
    // The text is set for a hidden label too, where it reads "+0"; a caller that makes the label
    // visible itself would show that.
    label->setString(formatString("+%d", stars));
}
