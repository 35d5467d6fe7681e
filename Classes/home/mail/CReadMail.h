#pragma once

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// One mail with its attachments.
class CReadMail : public Creatable<CReadMail, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::ReadMail;

    bool init() override;
};
