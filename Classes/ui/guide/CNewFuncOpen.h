#pragma once

#include <cstdint>
#include <vector>

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

/// Announces a function that the player's new level has opened, and offers its guide.
class CNewFuncOpen : public Creatable<CNewFuncOpen, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::NewFunction;

    bool init() override;
    void setUpdate(bool show, unsigned) override;

    void clearGuideIDs() { m_guideIds.clear(); }
    void addGuideID(uint16_t guideId);

    /// Skips the guide for good.
    void OnCloseBtnClicked();

private:
    struct Line {
        Sprite* frame = nullptr;
        CJXLabelFont* text = nullptr;

        void setVisible(bool visible) const;
    };

    void OnSureBtnClick();

    Line m_firstLine;
    Line m_middleLine;
    CJXButton* m_closeButton = nullptr;
    std::vector<uint16_t> m_guideIds;  ///< only the first is offered
};
