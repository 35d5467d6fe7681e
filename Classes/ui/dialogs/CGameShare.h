#pragma once

#include <string>

#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Offers the host's three share channels for a result. It is shown with its ShareKind.
class CGameShare : public Creatable<CGameShare, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::Share;

    bool init() override;
    void setUpdate(bool show, unsigned kind) override;

    /// The summoned hero's base id, or the result of the peach game.
    void setSubject(uint32_t subject) { m_subject = subject; }

private:
    std::string shareText() const;
    void OnShareClick(uint8_t channel);
    void OnCloseClick();

    ShareKind m_kind = ShareKind::Victory;
    uint32_t m_subject = 0;
};
