#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class NineSlice;
class OutlineLabel;

/// Hears what happens in an edit box.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* box) = 0;
    virtual void editBoxEditingDidEnd(EditBox* box) = 0;
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) = 0;
    virtual void editBoxReturn(EditBox* box) = 0;

protected:
    ~EditBoxDelegate() = default;
};

/// A ready-made one-line entry, placed by its centre. A tap on it begins the editing; the return key or a
/// touch elsewhere ends it.
class EditBox : public Creatable<EditBox, Node> {
public:
    /// The background may be null.
    bool init(Size size, NineSlice* background, std::string_view typeface, float fontSize);

    void setText(std::string_view text);
    const std::string& getText() const;
    void setTextColor(Rgb color);
    /// What shows while the box is empty.
    void setPlaceholder(std::string_view text);
    void setPlaceholderColor(Rgb color);
    /// How many characters typing may bring the text to; 0 for no limit.
    void setMaxLength(size_t characters) { m_maxLength = characters; }
    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    /// Switching touches off ends the editing.
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    class Field;

    void append(std::string_view typed);
    void edit(std::string_view text);

    Field* m_field = nullptr;
    OutlineLabel* m_placeholder = nullptr;
    EditBoxDelegate* m_delegate = nullptr;
    size_t m_maxLength = 0;
};

}  // namespace engine
