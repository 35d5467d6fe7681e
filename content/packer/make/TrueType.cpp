/*
 * Turns straight-line outlines and a few metrics into the bytes of a TrueType font. writeTrueType
 * puts an empty glyph in front, then walks the glyphs once, filling the glyf, loca and hmtx tables
 * side by side and gathering the Totals that describe the whole font. The remaining tables have a
 * function each, which writes the fields through chained calls of Bytes, so the order of the calls
 * is the layout in the file. fontFile comes last, joining the tables behind a directory and
 * patching a checksum into head.
 */
#include "content/packer/make/TrueType.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <map>

namespace packer {
namespace {

/// Big-endian numbers, as the format has them.
class Bytes {
public:
    Bytes& u8(unsigned value) {
        m_bytes.push_back(static_cast<char>(value & 0xFF));
        return *this;
    }
    Bytes& u16(unsigned value) { return u8(value >> 8).u8(value); }
    // Negative numbers go out in two's complement, -2 as 0xFFFE. Values must fit 16 bits, since
    // the upper bits are dropped.
    Bytes& i16(int value) { return u16(static_cast<unsigned>(value) & 0xFFFF); }
    Bytes& u32(uint32_t value) { return u16(value >> 16).u16(value & 0xFFFF); }
    Bytes& tag(const char (&name)[5]) {
        m_bytes.append(name, 4);
        return *this;
    }
    Bytes& zeros(size_t count) {
        m_bytes.append(count, '\0');
        return *this;
    }
    Bytes& append(const std::string& bytes) {
        m_bytes += bytes;
        return *this;
    }
    // The outer remainder adds nothing to a size that already fits: padded to 4, 10 bytes gain 2
    // and 8 gain none.
    Bytes& padTo(size_t multiple) { return zeros((multiple - m_bytes.size() % multiple) % multiple); }

    size_t size() const { return m_bytes.size(); }
    const std::string& str() const { return m_bytes; }
    void putU32(size_t offset, uint32_t value) {
        for (int shift = 24, at = 0; shift >= 0; shift -= 8, ++at) {
            m_bytes[offset + at] = static_cast<char>((value >> shift) & 0xFF);
        }
    }

private:
    std::string m_bytes;
};

// Adds up big-endian 32-bit words, wrapping on overflow. Bytes missing from the last word count as
// zero, so a table has the same sum with or without its padding.
uint32_t checksum(const std::string& bytes) {
    uint32_t sum = 0;
    for (size_t at = 0; at < bytes.size(); at += 4) {
        uint32_t word = 0;
        for (size_t byte = 0; byte < 4; ++byte) {
            word =
                (word << 8) | (at + byte < bytes.size() ? static_cast<unsigned char>(bytes[at + byte]) : 0U);
        }
        sum += word;
    }
    return sum;
}

// Starts inside out, so that the first point sets all four sides and a box without points shows by
// xMin lying above xMax.
struct Bounds {
    int xMin = INT_MAX;
    int yMin = INT_MAX;
    int xMax = INT_MIN;
    int yMax = INT_MIN;

    void add(FontPoint point) {
        xMin = std::min(xMin, point.x);
        yMin = std::min(yMin, point.y);
        xMax = std::max(xMax, point.x);
        yMax = std::max(yMax, point.y);
    }
    void add(const Bounds& other) {
        if (other.isEmpty()) return;
        add(FontPoint{other.xMin, other.yMin});
        add(FontPoint{other.xMax, other.yMax});
    }
    bool isEmpty() const { return xMin > xMax; }
    int left() const { return isEmpty() ? 0 : xMin; }
};

Bounds boundsOf(const OutlineGlyph& glyph) {
    Bounds bounds;
    for (const auto& contour : glyph.contours) {
        for (const FontPoint point : contour) bounds.add(point);
    }
    return bounds;
}

/// A glyph of straight lines: every point lies on the outline, each given as a full 16-bit step.
std::string glyphData(const OutlineGlyph& glyph, const Bounds& bounds) {
    // Without bytes, this glyph and the next get equal offsets in loca, which is how the format
    // marks a glyph that has no outline.
    if (glyph.contours.empty()) return {};
    constexpr unsigned kOnCurve = 0x01;
    Bytes bytes;
    bytes.i16(static_cast<int>(glyph.contours.size()))
        .i16(bounds.xMin)
        .i16(bounds.yMin)
        .i16(bounds.xMax)
        .i16(bounds.yMax);
    // The format wants the index of each contour's last point, counted through the whole glyph:
    // contours of 4 and 3 points give 3 and 6.
    size_t points = 0;
    for (const auto& contour : glyph.contours)
        bytes.u16(static_cast<unsigned>((points += contour.size()) - 1));
    bytes.u16(0);  // no instructions
    for (size_t point = 0; point < points; ++point) bytes.u8(kOnCurve);
    // All x steps come before all y steps. The steps run on from one contour into the next, so
    // `previous` goes back to 0 only between the axes. Points (10, 0), (10, 50), (30, 50) give x
    // steps 10, 0, 20 and y steps 0, 50, 0.
    for (const bool across : {true, false}) {
        int previous = 0;
        for (const auto& contour : glyph.contours) {
            for (const FontPoint point : contour) {
                const int value = across ? point.x : point.y;
                bytes.i16(value - previous);
                previous = value;
            }
        }
    }
    return bytes.padTo(4).str();
}

std::string nameTable(const std::string& family) {
    const std::string postscript = [&] {
        std::string name = family;
        std::erase(name, ' ');
        return name;
    }();
    const std::map<unsigned, std::string> names{{1, family}, {2, "Regular"},     {3, postscript},
                                                {4, family}, {5, "Version 1.0"}, {6, postscript}};
    Bytes strings;
    Bytes records;
    for (const auto& [id, text] : names) {
        records.u16(3).u16(1).u16(0x409).u16(id).u16(static_cast<unsigned>(2 * text.size()));
        // Offsets count from the start of the strings, so this one is taken before its text is
        // added: after a family of 17 characters, the next string starts at 34.
        records.u16(static_cast<unsigned>(strings.size()));
        // Widens each byte to one UTF-16 unit, hence the doubled length above; the family must
        // therefore be plain ASCII.
        for (const char character : text) strings.u16(static_cast<unsigned char>(character));
    }
    Bytes table;
    table.u16(0).u16(static_cast<unsigned>(names.size())).u16(static_cast<unsigned>(6 + records.size()));
    return table.append(records.str()).append(strings.str()).str();
}

/// Characters to glyphs, in runs of consecutive characters.
std::string cmapTable(std::span<const OutlineGlyph> glyphs) {
    struct Run {
        char32_t first;
        char32_t last;
        unsigned glyph;
    };
    std::vector<Run> runs;
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const char32_t character = glyphs[index].character;
        // Characters must ascend, both for runs to grow and for the format's sorted groups. A, B
        // and D give a run from A to B at glyph 1 and a run of D at glyph 3; glyph 0 is the empty
        // one.
        if (!runs.empty() && runs.back().last + 1 == character) {
            runs.back().last = character;
        } else {
            runs.push_back({character, character, static_cast<unsigned>(index + 1)});
        }
    }
    constexpr unsigned kHeader = 4 + 8;
    Bytes table;
    table.u16(0).u16(1).u16(3).u16(10).u32(kHeader);  // one subtable: Windows, full Unicode
    table.u16(12).u16(0).u32(static_cast<uint32_t>(16 + 12 * runs.size())).u32(0);
    table.u32(static_cast<uint32_t>(runs.size()));
    for (const Run& run : runs) table.u32(run.first).u32(run.last).u32(run.glyph);
    return table.str();
}

/// What the tables that describe the whole font take from all of its glyphs.
struct Totals {
    unsigned count = 0;
    Bounds overall;
    size_t mostPoints = 0;
    size_t mostContours = 0;
    int widest = 0;
    int averageWidth = 0;
};

constexpr int kLineGap = 0;

std::string headTable(const TypefaceMetrics& metrics, const Totals& totals) {
    const Bounds& overall = totals.overall;
    Bytes head;
    // The third number, 8 bytes in, is the checksum adjustment. It must be zero here, because
    // fontFile sums the file before it writes the real value there.
    head.u32(0x00010000).u32(0x00010000).u32(0).u32(0x5F0F3CF5);
    // The zeros are the dates of creation and change; left blank, they let equal input give equal
    // bytes.
    head.u16(0x000B).u16(static_cast<unsigned>(metrics.unitsPerEm)).zeros(16);
    head.i16(overall.xMin).i16(overall.yMin).i16(overall.xMax).i16(overall.yMax);
    head.u16(1).u16(8).i16(2).i16(1).i16(0);  // bold; smallest size; left to right; long offsets
    return head.str();
}

std::string hheaTable(const TypefaceMetrics& metrics, const Totals& totals) {
    Bytes hhea;
    hhea.u32(0x00010000).i16(metrics.ascender).i16(metrics.descender).i16(kLineGap);
    hhea.u16(static_cast<unsigned>(totals.widest)).i16(totals.overall.xMin).i16(0).i16(totals.overall.xMax);
    // The last field counts the width and bearing pairs in hmtx, where every glyph has its own.
    hhea.i16(1).i16(0).i16(0).zeros(8).i16(0).u16(totals.count);
    return hhea.str();
}

std::string maxpTable(const Totals& totals) {
    Bytes maxp;
    maxp.u32(0x00010000).u16(totals.count).u16(static_cast<unsigned>(totals.mostPoints));
    maxp.u16(static_cast<unsigned>(totals.mostContours)).u16(0).u16(0).u16(2).zeros(16);
    return maxp.str();
}

std::string os2Table(const TypefaceMetrics& metrics, const Totals& totals,
                     std::span<const OutlineGlyph> glyphs) {
    // The fields have 16 bits. Characters beyond them become 0xFFFF, where dropping the upper bits
    // would turn U+1F600 into 0xF600.
    const auto characterIndex = [](char32_t character) { return std::min<unsigned>(character, 0xFFFF); };
    const unsigned firstCharacter = glyphs.empty() ? 0 : characterIndex(glyphs.front().character);
    const unsigned lastCharacter = glyphs.empty() ? 0 : characterIndex(glyphs.back().character);
    const int em = metrics.unitsPerEm;
    Bytes os2;
    os2.u16(4).i16(totals.averageWidth).u16(700).u16(5).u16(0);
    // Multiplying before dividing keeps the shares in whole numbers: of 1024 units, 65 hundredths
    // are 665.
    for (const int value : {em * 65 / 100, em * 60 / 100, 0, em * 7 / 100, em * 65 / 100, em * 60 / 100, 0,
                            em * 35 / 100, em * 5 / 100, em * 26 / 100}) {
        os2.i16(value);  // sub- and superscripts, strike-out
    }
    os2.i16(0).zeros(10).u32(1).u32(0).u32(0).u32(0).tag("    ");
    os2.u16(0x0020).u16(firstCharacter).u16(lastCharacter);
    os2.i16(metrics.ascender).i16(metrics.descender).i16(kLineGap);
    os2.u16(static_cast<unsigned>(metrics.ascender)).u16(static_cast<unsigned>(-metrics.descender));
    os2.u32(1).u32(0).i16(em / 2).i16(em * 7 / 10).u16(0).u16(' ').u16(1);
    return os2.str();
}

std::string postTable(const TypefaceMetrics& metrics) {
    Bytes post;
    post.u32(0x00030000).u32(0).i16(-metrics.unitsPerEm / 10).i16(metrics.unitsPerEm / 20).u32(0).zeros(16);
    return post.str();
}

/// The table directory, then the tables, in the order given, which must be that of their tags.
std::string fontFile(const std::vector<std::pair<const char*, std::string>>& tables) {
    const auto tableCount = static_cast<unsigned>(tables.size());
    // This and the next two fields help a reader search the directory by halves. For 10 tables,
    // the largest power of two is 8, which gives 128, then 3, then 160 - 128 = 32.
    const unsigned searchRange = std::bit_floor(tableCount) * 16;
    Bytes file;
    file.u32(0x00010000).u16(tableCount).u16(searchRange);
    file.u16(static_cast<unsigned>(std::countr_zero(std::bit_floor(tableCount))));
    file.u16(tableCount * 16 - searchRange);
    size_t offset = 12 + 16 * tables.size();
    size_t headOffset = 0;
    for (const auto& [tag, bytes] : tables) {
        file.append(std::string(tag, 4)).u32(checksum(bytes));
        file.u32(static_cast<uint32_t>(offset)).u32(static_cast<uint32_t>(bytes.size()));
        if (std::string_view(tag) == "head") headOffset = offset;
        // Must round up just as the padding below does, or the directory would point beside the
        // tables. The recorded length leaves the padding out.
        offset += (bytes.size() + 3) / 4 * 4;
    }
    for (const auto& table : tables) file.append(table.second).padTo(4);
    constexpr uint32_t kChecksumMagic = 0xB1B0AFBA;
    // Brings the sum of the whole file to the magic number, so no byte may change after it. The
    // directory keeps the checksum of head taken with zero in this place, as the format demands.
    file.putU32(headOffset + 8, kChecksumMagic - checksum(file.str()));
    return file.str();
}

}  // namespace

std::string writeTrueType(const TypefaceMetrics& metrics, std::span<const OutlineGlyph> glyphs) {
    // Takes index 0, which the format shows for characters that the font lacks. cmapTable and
    // os2Table get the list without it.
    std::vector<OutlineGlyph> all{OutlineGlyph{.advance = metrics.unitsPerEm / 2}};
    all.insert(all.end(), glyphs.begin(), glyphs.end());

    Totals totals{.count = static_cast<unsigned>(all.size())};
    Bytes glyf;
    Bytes loca;
    Bytes hmtx;
    int advances = 0;
    for (const OutlineGlyph& glyph : all) {
        const Bounds bounds = boundsOf(glyph);
        totals.overall.add(bounds);
        // Taken before the glyph's bytes are added, so it marks their start. A glyph ends where
        // the next begins, hence one more entry after the loop.
        loca.u32(static_cast<uint32_t>(glyf.size()));
        glyf.append(glyphData(glyph, bounds));
        hmtx.u16(static_cast<unsigned>(glyph.advance)).i16(bounds.left());
        size_t points = 0;
        for (const auto& contour : glyph.contours) points += contour.size();
        totals.mostPoints = std::max(totals.mostPoints, points);
        totals.mostContours = std::max(totals.mostContours, glyph.contours.size());
        totals.widest = std::max(totals.widest, glyph.advance);
        advances += glyph.advance;
    }
    loca.u32(static_cast<uint32_t>(glyf.size()));
    // Without any ink, a box at the origin replaces INT_MAX and INT_MIN, which do not fit the
    // 16-bit fields.
    if (totals.overall.isEmpty()) totals.overall.add(FontPoint{});
    totals.averageWidth = advances / static_cast<int>(totals.count);

    // Capitals sort before small letters in the byte order of tags, so OS/2 leads.
    return fontFile({
        {"OS/2", os2Table(metrics, totals, glyphs)},
        {"cmap", cmapTable(glyphs)},
        {"glyf", glyf.str()},
        {"head", headTable(metrics, totals)},
        {"hhea", hheaTable(metrics, totals)},
        {"hmtx", hmtx.str()},
        {"loca", loca.str()},
        {"maxp", maxpTable(totals)},
        {"name", nameTable(metrics.family)},
        {"post", postTable(metrics)},
    });
}

}  // namespace packer
