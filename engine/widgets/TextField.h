#pragma once

#include "engine/text/OutlineLabel.h"

namespace engine {

/// An outline label that can be attached to the input method (the keyboard) and typed into. One field is
/// attached at a time. A subclass may take over the editing through the hooks.
class TextField : public Creatable<TextField, OutlineLabel> {
public:
    /// The field being edited, if any.
    static TextField* getAttached();

    /// Each returns false when a hook refused.
    bool attachWithIME();
    bool detachWithIME();
    bool isAttachedWithIME() const { return getAttached() == this; }

    /// Appends the text up to a newline; the newline ends the editing.
    void insertText(std::string_view typed);
    void deleteBackward();

    /// Notices from hosts that have a soft keyboard, for the field edited last.
    virtual void keyboardWillShow(const KeyboardNotice&) {}
    virtual void keyboardWillHide(const KeyboardNotice&) {}

    void onExit() override;

protected:
    /// Asked first. True allows it.
    virtual bool onTextFieldAttachWithIME() { return true; }
    virtual bool onTextFieldDetachWithIME() { return true; }
    /// Asked first. True says that the subclass has dealt with it, so the field changes nothing.
    virtual bool onTextFieldInsertText(std::string_view /*typed*/) { return false; }
    /// `byteCount` is the length of the last character shown. Not asked while nothing is shown.
    virtual bool onTextFieldDeleteBackward(size_t /*byteCount*/) { return false; }

private:
    friend class Input;
    static TextField* getLastEdited();
};

}  // namespace engine
