#include "framework/patch/PatchList.h"

#include <algorithm>
#include <limits>

#include "data/tables/rows/Cells.h"
#include "engine/services/Log.h"

namespace {

// An int's digits; more could wrap even the reading of them.
constexpr std::size_t kMostDigits = std::numeric_limits<int>::digits10 + 1;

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
        m_entry.size = static_cast<int32_t>(leadingNumber(m_token));
        judgeEntry();
        m_entry.Clear();
        m_token.clear();
        m_field = Field::Name;
    }

    void judgeEntry() {
        const std::string_view name = m_entry.name;
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || name.substr(0, dot) != m_clientVersion) return;

        // Stored as "SmallVersion", a number beyond an int would come back as another patch's.
        const std::string_view digits = name.substr(dot + 1);
        const int64_t listed = leadingNumber(digits);
        if (listed > std::numeric_limits<int>::max() || leadingDigitCount(digits) > kMostDigits) {
            engine::logError("patch number out of range: %s", m_entry.name.c_str());
            return;
        }
        const auto number = static_cast<int>(listed);
        m_list.highestNumber = std::max(m_list.highestNumber, number);
        if (number > m_installedNumber) m_list.pending[number] = m_entry;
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
