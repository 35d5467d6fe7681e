#pragma once

#include <string_view>

#include "framework/Prelude.h"

// Finding pictures. Each look-up gives null for a picture that is missing, which it logs, and for an empty
// name, which it does not.

/// A frame of the loaded sheets.
SpriteFrame* GetSpriteFrame(std::string_view name);
/// All of a picture file.
SpriteFrame* GetSpriteFrameWithTexName(std::string_view file);
/// All of an enciphered picture file.
SpriteFrame* GetSpriteFrameWithEncryptTextName(std::string_view file);
/// A name with a folder ("new_ui/btn_6.png") is a file, any other ("btn_7.png") a frame of the sheets.
SpriteFrame* findPicture(std::string_view name);

// These leave the sprite as it is when the picture is missing, and ignore a null sprite.
void setPicture(Sprite* sprite, SpriteFrame* frame);
void setPicture(Sprite* sprite, std::string_view name);
void SetSpriteDisplayFrame(Sprite* sprite, std::string_view name);
void SetSpriteDisplayFrameWithTexName(Sprite* sprite, std::string_view file);
void SetSpriteDisplayFrameWithEncryptTexName(Sprite* sprite, std::string_view file);
