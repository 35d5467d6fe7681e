#pragma once

#include "ui/frames/CMidCenterFrame.h"
#include "ui/popups/PopupKind.h"

/// Lists the help texts of a topic of the explanation table. It is shown with the topic's id.
class Explain : public Creatable<Explain, CMidCenterFrame> {
public:
    static constexpr PopupKind kKind = PopupKind::Explanation;

    bool init() override;
    void setUpdate(bool show, unsigned topic) override;

private:
    void _creatviewInfo(uint8_t topic);

    Node* m_view = nullptr;
};
