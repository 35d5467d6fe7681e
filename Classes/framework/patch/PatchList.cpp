#include "framework/patch/PatchList.h"

#include <algorithm>
#include <optional>

#include "engine/services/Log.h"
#include "framework/util/TextUtil.h"

namespace {

/// What the next token of a line is.
enum class Field { Name, Address, Third, Size, Directive, BaseAddress };

class PatchListReader {
public:
    PatchListReader(std::string_view clientVersion, int installedNumber)
        : m_clientVersion(clientVersion), m_installedNumber(installedNumber) {}

    PatchList read(std::string_view text) {
        for (const char character : text) {
            switch (character) {
                case ' ': endField(); break;
                case '#': m_field = Field::Directive; break;
                case '\n': endLine(); break;
                default: m_token += character;
            }
        }
        return std::move(m_list);
    }

private:
    void endField() {
        switch (m_field) {
            case Field::Name: take(m_entry.name, Field::Address); break;
            case Field::Address: take(m_entry.address, Field::Third); break;
            case Field::Third: take(m_entry.thirdField, Field::Size); break;
            case Field::Size: break;  // only the token that ends the line is the size
            case Field::Directive:
                if (m_token == "httpurl") m_field = Field::BaseAddress;
                break;
            case Field::BaseAddress: m_list.baseAddress = m_token; break;
        }
        m_token.clear();
    }

    void take(std::string& value, Field next) {
        value = m_token;
        m_field = next;
    }

    void endLine() {
        judgeEntry();
        m_entry.Clear();
        m_token.clear();
        m_field = Field::Name;
    }

    // Stored as "SmallVersion", a number that is not digits alone, or beyond an int, would come back as
    // another patch's; a size beyond the field would come back negative.
    void judgeEntry() {
        const std::string_view name = m_entry.name;
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || name.substr(0, dot) != m_clientVersion) return;

        const std::optional<int> number = plainNumber<int>(name.substr(dot + 1));
        if (!number) {
            engine::logError("patch number out of range: %s", m_entry.name.c_str());
            return;
        }
        const std::optional<int32_t> size = listedSize();
        if (!size) {
            engine::logError("patch size out of range: %s %s", m_entry.name.c_str(), m_token.c_str());
            return;
        }
        m_entry.size = *size;
        m_list.highestNumber = std::max(m_list.highestNumber, *number);
        if (*number > m_installedNumber) m_list.pending[*number] = m_entry;
    }

    // A blank before the line feed leaves no size, which counts as 0. A list written with CR LF line ends
    // keeps the CR in the last field.
    std::optional<int32_t> listedSize() const {
        std::string_view size = m_token;
        if (size.ends_with('\r')) size.remove_suffix(1);
        return size.empty() ? std::optional<int32_t>(0) : plainNumber<int32_t>(size);
    }

    std::string_view m_clientVersion;
    int m_installedNumber;
    PatchList m_list;
    St_UpdateInfo m_entry;
    std::string m_token;
    Field m_field = Field::Name;
};

}  // namespace

PatchList PatchList::parse(std::string_view text, std::string_view clientVersion, int installedNumber) {
    return PatchListReader(clientVersion, installedNumber).read(text);
}
