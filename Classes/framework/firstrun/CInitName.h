#pragma once

#include "ui/KitFwd.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

class JXEditBox;

/// Lets a new player type a name or roll one.
class CInitName : public Creatable<CInitName, CJXUpdateLayer> {
public:
    static constexpr PopupKind kKind = PopupKind::NameEntry;

    bool init() override;
    void setUpdate(bool show, unsigned) override;

    /// Replaces the text by a random name.
    void SetEditboxName();
    /// Asks the server for the name, unless it is refused here.
    void SendRequestPlayerName();

private:
    void OnSureBtnClick() { SendRequestPlayerName(); }
    void OnRandNameBtnClick() { SetEditboxName(); }
    /// Despite its name, true for an acceptable name. Otherwise a tip says what is wrong.
    bool isNameIllegal() const;

    JXEditBox* m_nameBox = nullptr;
};
