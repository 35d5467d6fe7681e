#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The gifts of a new player's first seven days.
class WeekRecive : public Creatable<WeekRecive, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::NewcomerGift;

    bool init() override;

    /// Whether the home page may still open it by itself.
    bool allowsAutoOpen() const;
    void OnCloseBtnClicked();
};
