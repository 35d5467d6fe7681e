#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// The monthly sign-in calendar.
class CMonthSignIn : public Creatable<CMonthSignIn, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::MonthSignIn;

    bool init() override;

    void checkMonthSign();
    bool canSign() const;
    void OnCloseBtnClicked();
};
