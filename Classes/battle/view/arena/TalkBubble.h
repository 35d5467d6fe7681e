#pragma once

#include "data/tables/rows/TextId.h"
#include "framework/Prelude.h"

class CJXLabelFont;
class Object;

/// The battle's one speech bubble.
class TalkBubble : public Creatable<TalkBubble, Node> {
public:
    bool init() override;

    /// Shows the text beside the speaker for three seconds of real time, or until an earlier talk ends.
    void CallCreatureTalk(const Object& speaker, TextId text);
    void CloseCreatureTalk() { setVisible(false); }

private:
    Sprite* m_frame = nullptr;
    CJXLabelFont* m_label = nullptr;
};
