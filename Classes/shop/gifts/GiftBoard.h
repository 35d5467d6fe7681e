#pragma once

#include "ui/kit/Builders.h"
#include "ui/kit/Lists.h"

/// The modal board that the sign-in and the newcomer gift share: a title, a close button and an empty list.
struct GiftBoard {
    Sprite* background = nullptr;
    CJXTableView* list = nullptr;
};

inline GiftBoard addGiftBoard(Node* popup, std::string_view titlePicture, Vec2 titleAt, Size cell,
                              std::function<void()> onClose) {
    addShield(popup);
    Sprite* background = addPicture(addCenterLayer(popup), "ItemsBG.png", kDesignCenter);
    addPicture(background, titlePicture, titleAt);
    CJXTableView* list = addList(background, {17.5, 50}, {.cell = cell, .view = {600, 564}});
    addCloseButton(background, {595, 647}, std::move(onClose));
    return {background, list};
}
