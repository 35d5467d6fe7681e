/*
 * Stacks the background, the hero picture and the logo in that order, keeping the hero's pointer
 * for subclasses.
 */
#include "framework/startup/CLogoFrame.h"

#include "ui/Kit.h"

bool CLogoFrame::init() {
    if (!CJXUpdateLayer::init()) return false;

    addPicture(this, "JPG/LoadingBG.jpg", {320, 480}, {.scale = 1.25f});
    m_heroPicture = addPicture(this, "Skin/LoginHero.png", {320, 480}, {.scale = 1.1875f});
    addPicture(this, "new_ui/LogoIcon.png", {320, 270});
    return true;
}
