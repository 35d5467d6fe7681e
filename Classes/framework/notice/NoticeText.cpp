/*
 * Builds the marked-up text of a server notice and splits such text back into coloured stretches.
 * noticeTextOf passes a notice without a template through as it is; otherwise filledTemplate
 * chooses the arguments by template kind, each wrapped by colored(). _parse_Notice reads the same
 * marks, so the two must agree on the format.
 */
#include "framework/notice/NoticeText.h"

#include "data/tables/CStaticDB.h"
#include "data/tables/Text.h"
#include "data/tables/rows/Cells.h"
#include "net/protocol/NoticeRecords.h"

namespace {

constexpr size_t kMaxNameBytes = 63;
constexpr size_t kMaxNoticeBytes = 255;
constexpr TextId kTwoNumberTemplate{40855};

std::string colored(NoticeColor color, std::string_view text) {
    return formatString("{%d:%s}", color, text);
}

// Five stars give red, and so does any value outside 1 to 4, including 0.
NoticeColor colorOfStars(uint8_t stars) {
    switch (stars) {
        case 1: return NoticeColor::Grey;
        case 2: return NoticeColor::Green;
        case 3: return NoticeColor::Blue;
        case 4: return NoticeColor::Purple;
        default: return NoticeColor::Red;
    }
}

// The name is cut, not its marks: a part cut as a whole would lose its closing brace, and the rest of the
// notice would read as the name's colour code.
std::string namePart(std::string_view name) {
    if (name.empty()) return {};
    // The marks "{8:}" take 4 bytes, which leaves 59 of the 63 for the name itself.
    const size_t marks = colored(NoticeColor::Gold, "").size();
    return colored(NoticeColor::Gold, cutAtCharacter(name, kMaxNameBytes - marks));
}

// An unknown id gives an empty part, so the template is still filled, with nothing in the hero's
// place.
std::string heroPart(uint16_t baseId) {
    const T_HeroInfo* hero = CStaticDB::Instance()->getHeroInfo(baseId);
    return hero ? colored(colorOfStars(hero->Star), textOf(hero->name)) : std::string();
}

std::string dungeonPart(uint16_t id) {
    const T_DungeonInfo* dungeon = CStaticDB::Instance()->getDungeonInfo(id);
    return dungeon ? colored(NoticeColor::Blue, textOf(dungeon->name)) : std::string();
}

std::string filledTemplate(const MSG_RESP_SEND_NOTICE& notice) {
    const TextId id{notice.templateTextId};
    const std::string name = namePart(notice.playerName.view());
    switch (notice.templateKind) {
        case NoticeTemplate::NameOnly: return formatText(id, name);
        case NoticeTemplate::Numbers: {
            const std::string second = colored(NoticeColor::Yellow, std::to_string(notice.secondValue));
            // Only this one template shows firstValue, and it comes before secondValue; the other
            // number templates ignore it.
            if (id != kTwoNumberTemplate) return formatText(id, name, second);
            return formatText(id, name, colored(NoticeColor::Pink, std::to_string(notice.firstValue)),
                              second);
        }
        case NoticeTemplate::Hero: return formatText(id, name, heroPart(notice.firstValue));
        case NoticeTemplate::Dungeon: return formatText(id, name, dungeonPart(notice.firstValue));
    }
    // A kind outside the four cases ends here with an empty text, which the marquee does not
    // queue.
    return {};
}

// For "2:Dragon" the result is colour 2 with "Dragon". The number is cast unchecked, so whoever
// uses the colour must test its range, as the marquee's layOut does.
T_RunNotice_Content bracedSegment(std::string_view inside) {
    const auto parts = splitAt(inside, ':');
    return {static_cast<NoticeColor>(leadingNumber(parts[0])), parts.size() > 1 ? std::string(parts[1]) : ""};
}

}  // namespace

std::string noticeTextOf(const MSG_RESP_SEND_NOTICE& notice) {
    if (TextId{notice.templateTextId} == TextId::None) return notice.text.str();
    return std::string(cutAtCharacter(filledTemplate(notice), kMaxNoticeBytes));
}

std::vector<T_RunNotice_Content> _parse_Notice(std::string_view text) {
    std::vector<T_RunNotice_Content> segments;
    std::string current;
    // Skips empty text, so marks that stand side by side or at the start add no blank white
    // stretch.
    const auto endPlainText = [&] {
        if (!current.empty()) segments.push_back({NoticeColor::White, std::exchange(current, {})});
    };
    // "Go {2:Dragon}!" gives white "Go ", red "Dragon" and white "!". The exchange at each mark
    // empties the buffer for the next stretch.
    for (const char character : text) {
        if (character == '{') {
            endPlainText();
        } else if (character == '}') {
            segments.push_back(bracedSegment(std::exchange(current, {})));
        } else {
            current += character;
        }
    }
    // Picks up the text after the last mark. An unclosed "{2:Dra" also ends here, as white
    // "2:Dra".
    endPlainText();
    return segments;
}
