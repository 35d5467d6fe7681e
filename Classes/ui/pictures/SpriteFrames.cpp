/*
 * Fetches sprite frames by name, from the frame cache or from a whole image file that may need
 * decrypting, and sets them on sprites. Failed lookups are logged and return null, and the setters
 * then leave the sprite's old picture in place.
 */
#include "ui/pictures/SpriteFrames.h"

#include "framework/util/PictureUtil.h"

namespace {

// Both file loaders end here, so an encrypted file that fails is logged under the same message as
// a plain one.
SpriteFrame* wholeOf(Texture* texture, std::string_view file) {
    if (texture) return SpriteFrame::create(texture);
    logError("Invalid GetSpriteFrameWithTexName texName: %s", std::string(file).c_str());
    logMissingContent(file);
    return nullptr;
}

}  // namespace

SpriteFrame* GetSpriteFrame(std::string_view name) {
    // An empty name means that no picture is wanted, so it returns null without an error in the
    // log.
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::find(name)) return frame;
    logError("Invalid GetSpriteFrame frameName: %s", std::string(name).c_str());
    logMissingContent(name);
    return nullptr;
}

SpriteFrame* GetSpriteFrameWithTexName(std::string_view file) {
    return file.empty() ? nullptr : wholeOf(TextureCache::load(file), file);
}

SpriteFrame* GetSpriteFrameWithEncryptTextName(std::string_view file) {
    return file.empty() ? nullptr : wholeOf(DecryptImg(file), file);
}

// A slash marks a file: "Pet/PetIcon_5.png" is loaded as a texture, while "HeroShade.png" is
// looked up in the frame cache. A file without a folder in its name therefore cannot be reached
// this way.
SpriteFrame* findPicture(std::string_view name) {
    return name.find('/') == std::string_view::npos ? GetSpriteFrame(name) : GetSpriteFrameWithTexName(name);
}

void setPicture(Sprite* sprite, SpriteFrame* frame) {
    if (sprite && frame) sprite->setFrame(frame);
}

void setPicture(Sprite* sprite, std::string_view name) {
    // Checking the sprite first avoids a needless load, and an error in the log, when there is
    // nothing to show the picture on.
    if (sprite) setPicture(sprite, findPicture(name));
}

void SetSpriteDisplayFrame(Sprite* sprite, std::string_view name) {
    if (sprite) setPicture(sprite, GetSpriteFrame(name));
}

// Loads the name as a file whether or not it contains a slash, unlike setPicture with a name.
void SetSpriteDisplayFrameWithTexName(Sprite* sprite, std::string_view file) {
    if (sprite) setPicture(sprite, GetSpriteFrameWithTexName(file));
}

void SetSpriteDisplayFrameWithEncryptTexName(Sprite* sprite, std::string_view file) {
    if (sprite) setPicture(sprite, GetSpriteFrameWithEncryptTextName(file));
}
