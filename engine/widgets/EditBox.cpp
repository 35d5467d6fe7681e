/*
 * Builds a one-line entry from a clipped window that holds a typing field and a placeholder at the
 * same spot. Touches on the box attach or detach the field, whose hooks pass the typing back to
 * append and edit; these change the text through setText and tell the delegate. The field itself
 * holds the text, so getText and the length limit read it from there. init creates both children
 * and must run before text or colours are set.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

constexpr float kMargin = 6;

}  // namespace

/// Hands the typing to the box.
class EditBox::Field : public Creatable<Field, TextField> {
public:
    bool init(EditBox* box, std::string_view typeface, float fontSize) {
        m_box = box;
        return TextField::init("", typeface, fontSize);
    }

protected:
    bool onTextFieldAttachWithIME() override {
        if (m_box->m_delegate) m_box->m_delegate->editBoxEditingDidBegin(m_box);
        return true;
    }

    bool onTextFieldDetachWithIME() override {
        if (m_box->m_delegate) m_box->m_delegate->editBoxEditingDidEnd(m_box);
        return true;
    }

    bool onTextFieldInsertText(std::string_view typed) override {
        const size_t newline = typed.find('\n');
        m_box->append(typed.substr(0, newline));
        if (newline != std::string_view::npos) {
            // The editing ends first, so an attached field's delegate hears editBoxEditingDidEnd
            // before editBoxReturn.
            detachWithIME();
            if (m_box->m_delegate) m_box->m_delegate->editBoxReturn(m_box);
        }
        return true;
    }

    bool onTextFieldDeleteBackward(size_t byteCount) override {
        m_box->edit(getString().substr(0, getString().size() - byteCount));
        return true;
    }

private:
    EditBox* m_box = nullptr;
};

bool EditBox::init(Size size, NineSlice* background, std::string_view typeface, float fontSize) {
    setContentSize(size);
    setAnchorPoint(anchors::kCenter);
    setTouchEnabled(true);
    if (addChildAt(background, size.center())) background->setContentSize(size);

    Node* window = addChild(ClipNode::create(Rect{kMargin, 0, size.width - 2 * kMargin, size.height}));
    const Vec2 textStart{kMargin, size.height / 2};
    m_placeholder = window->addChildAt(OutlineLabel::create("", typeface, fontSize), textStart);
    m_placeholder->setAnchorPoint(anchors::kLeft);
    m_placeholder->setColor(colors::kGray);
    m_field = window->addChildAt(Field::create(this, typeface, fontSize), textStart);
    m_field->setAnchorPoint(anchors::kLeft);
    return true;
}

// Applies no length limit and tells no delegate; typing gets those from append and edit. In a box
// 200 wide, a text 250 wide goes to min(6, 200 - 6 - 250) = -56, so its right end lies at 194, the
// window's edge.
void EditBox::setText(std::string_view text) {
    m_field->setString(text);
    m_placeholder->setVisible(text.empty());
    // A long text shows its end.
    m_field->setPositionX(std::min(kMargin, getContentSize().width - kMargin - m_field->getTextSize().width));
}

const std::string& EditBox::getText() const {
    return m_field->getString();
}

void EditBox::setTextColor(Rgb color) {
    m_field->setColor(color);
}

void EditBox::setPlaceholder(std::string_view text) {
    m_placeholder->setString(text);
}

void EditBox::setPlaceholderColor(Rgb color) {
    m_placeholder->setColor(color);
}

void EditBox::append(std::string_view typed) {
    std::u32string added = utf8::decode(typed);
    if (m_maxLength > 0) {
        // setText may have gone past the limit. With a limit of 10 and 12 characters present, min
        // gives 10 and the room is 0, where a plain unsigned subtraction would wrap round.
        const size_t room = m_maxLength - std::min(utf8::decode(getText()).size(), m_maxLength);
        added = added.substr(0, room);
    }
    edit(getText() + utf8::encode(added));
}

void EditBox::edit(std::string_view text) {
    // A copy, because getText returns a reference to the string that setText changes.
    const std::string before = getText();
    setText(text);
    if (m_delegate && getText() != before) m_delegate->editBoxTextChanged(this, getText());
}

void EditBox::setTouchEnabled(bool enabled) {
    Node::setTouchEnabled(enabled);
    // init calls this with true before the field exists, so the field is reached only when
    // switching off.
    if (!enabled) m_field->detachWithIME();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (isVisibleInTree() && containsWorldPoint(touch.location)) return true;
    m_field->detachWithIME();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (containsWorldPoint(touch.location)) m_field->attachWithIME();
}

}  // namespace engine
