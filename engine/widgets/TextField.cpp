/*
 * Keeps one shared record of which field has the keyboard and which was edited last. Attaching and
 * detaching ask the subclass's hooks before the record changes, so a refusal leaves it as it was.
 * The handles are weak, so the record keeps no field alive.
 */
#include "engine/widgets/TextField.h"

#include "engine/core/Lasting.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

struct InputMethod {
    WeakHandle<TextField> attached;
    WeakHandle<TextField> lastEdited;
};

}  // namespace

TextField* TextField::getAttached() {
    return lasting<InputMethod>().attached;
}

TextField* TextField::getLastEdited() {
    return lasting<InputMethod>().lastEdited;
}

bool TextField::attachWithIME() {
    if (isAttachedWithIME()) return true;
    // The previous field must let go first; if it refuses, it stays attached and this one fails.
    if (getAttached() && !getAttached()->detachWithIME()) return false;
    if (!onTextFieldAttachWithIME()) return false;
    lasting<InputMethod>() = {this, this};
    return true;
}

bool TextField::detachWithIME() {
    if (!isAttachedWithIME()) return true;
    if (!onTextFieldDetachWithIME()) return false;
    // lastEdited stays, so the field can still be found after the editing ends.
    lasting<InputMethod>().attached.reset();
    return true;
}

void TextField::insertText(std::string_view typed) {
    if (typed.empty() || onTextFieldInsertText(typed)) return;
    const size_t newline = typed.find('\n');
    setString(getString() + std::string(typed.substr(0, newline)));
    if (newline != std::string_view::npos) detachWithIME();
}

void TextField::deleteBackward() {
    // A character may take several bytes in UTF-8, so the whole of it is cut.
    const size_t byteCount = utf8::lastCharacterSize(getString());
    if (byteCount == 0 || onTextFieldDeleteBackward(byteCount)) return;
    setString(getString().substr(0, getString().size() - byteCount));
}

void TextField::onExit() {
    // A field that has left the screen gives up the keyboard whatever its hook says.
    if (!detachWithIME()) lasting<InputMethod>().attached.reset();
    OutlineLabel::onExit();
}

}  // namespace engine
