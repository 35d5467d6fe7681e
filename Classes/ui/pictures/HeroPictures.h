#pragma once

#include <cstdint>
#include <string>

#include "framework/Prelude.h"

class CJXButton;
class CJXLabelFont;

// The pictures of a hero, by its base id. For an unknown hero a Create function gives null, for which
// addPicture and addButton put in an empty picture, and a Set function changes nothing.

/// The full figure. With `byPicture` the id is the picture's own number, as for a monster.
Sprite* CreateHeroDisplay(uint16_t id, bool byPicture = false);
void SetHeroDisplay(Sprite* sprite, uint16_t id, bool byPicture = false);
void SetHeroDisplayByImageIdx(Sprite* sprite, uint16_t picture);
CJXButton* CreateHeroDisplayBtn(uint16_t id, bool byPicture = false);
void SetHeroDisplayBtn(CJXButton* button, uint16_t id, bool byPicture = false);
/// Scales a figure, allowing for the smaller pictures of heroes.
void SetHeroDisplayScale(Node* node, float scale, uint16_t id);
/// The scale that SetHeroDisplayScale gives this hero's figure.
float heroDisplayScale(float scale, uint16_t id);

/// The square icon.
Sprite* CreateHeroIcon(uint16_t id);
void SetHeroIcon(Sprite* sprite, uint16_t id);
CJXButton* CreateHeroIconBtn(uint16_t id);
void SetHeroIconBtn(CJXButton* button, uint16_t id);

/// The round icon.
Sprite* CreateHeroCircleIcon(uint16_t id);
void SetHeroCircleIcon(Sprite* sprite, uint16_t id);
CJXButton* CreateHeroCircleIconBtn(uint16_t id);
void SetHeroCircleIconBtn(CJXButton* button, uint16_t id);

/// The bubble in the colour of the hero's attribute.
Sprite* CreateBubbleIcon(uint16_t id);
void SetBubbleIcon(Sprite* sprite, uint16_t id);
CJXButton* CreateBubbleBtn(uint16_t id);
void SetBubbleBtn(CJXButton* button, uint16_t id);

/// The frame of the hero's quality.
Sprite* CreateHeroFrame(uint16_t id);
void SetHeroFrame(Sprite* sprite, uint16_t id);
CJXButton* CreateHeroFrameBtn(uint16_t id);
void SetHeroFrameBtn(CJXButton* button, uint16_t id);
/// The name of the frame that heroes and items of a quality share.
std::string qualityFramePicture(uint8_t quality);

/// The friend skill's icon.
Sprite* CreateFreSkillIcon(uint16_t id);
void SetFreSkillIcon(Sprite* sprite, uint16_t id);
Sprite* CreateAtkTypeIcon(uint16_t id);
void SetAtkTypeIcon(Sprite* sprite, uint16_t id);
Sprite* CreateAttributeIcon(uint16_t id);
void SetAttributeIcon(Sprite* sprite, uint16_t id);
/// The scenery behind the hero.
Sprite* CreateHeroMap(uint16_t id);
void SetHeroMap(Sprite* sprite, uint16_t id);

/// A figure's shadow, by picture number: its own on a strong device, otherwise a plain blot.
Sprite* CreateMonsterShader(uint16_t picture, float scale);
void SetMonsterShader(Sprite* sprite, uint16_t picture, float scale);

/// "Name +3" for three advance stars, the name alone for none.
void SetHeroNameWithAdvance(CJXLabelFont* label, const std::string& name, int advance);
/// Shows "+3" for three advance stars, and hides the label for none.
void showAdvanceStars(CJXLabelFont* label, int advance);
