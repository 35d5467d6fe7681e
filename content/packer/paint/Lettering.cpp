/*
 * Turns text and emoji into shapes and pictures that can be painted on a canvas. Both go through a
 * Typesetter, which holds a lock on the shared Pango context for as long as it lives. Text is laid
 * out at a master size and kept as a scaled path, which can then be filled and stroked at any
 * corner. Emoji are painted once per thread into a small square canvas, and the emoji painters
 * draw that cached picture or stamp its silhouette in several colours.
 */
#include "content/packer/paint/Lettering.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <mutex>

#include "content/packer/source/Colour.h"
#include "content/packer/source/Mistake.h"

namespace packer {
namespace {

constexpr const char* kTextFamily = "WenQuanYi Micro Hei";
constexpr const char* kEmojiFamily = "Noto Color Emoji";
/// Outlines are taken at this one size and scaled, so that Pango loads a single font.
constexpr double kMasterSize = 100;
/// The size of the emoji font's own bitmaps, and the square that holds one.
constexpr double kEmojiSize = 109;
constexpr int kEmojiSide = 136;

/// Lays out one text. Threads share one font map, and take turns through the lifetime of this.
class Typesetter {
public:
    // The lock is declared before the layout and so is taken first, before the shared context is
    // touched. The mutex is not recursive: a thread that makes a second Typesetter while its first
    // still lives would block itself.
    Typesetter(const std::string& text, const char* family, double size)
        : m_turn(s_mutex), m_layout(pango_layout_new(sharedContext())) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, family);
        // An absolute size is in device units rather than points, so the result does not depend on
        // a screen resolution.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(m_layout, font);
        pango_font_description_free(font);
        pango_layout_set_alignment(m_layout, PANGO_ALIGN_CENTER);
        pango_layout_set_text(m_layout, text.c_str(), -1);
    }
    // The body runs before the members are destroyed, so the layout is released while the lock is
    // still held.
    ~Typesetter() { g_object_unref(m_layout); }

    PangoLayout* layout() const { return m_layout; }
    bool isComplete() const { return pango_layout_get_unknown_glyphs_count(m_layout) == 0; }
    Extent size() const {
        Extent size;
        pango_layout_get_pixel_size(m_layout, &size.width, &size.height);
        return size;
    }

private:
    static PangoContext* sharedContext() {
        // Made at the first use and kept until the program ends. Hinting is off because it would
        // fit the outlines to the pixel grid of the master size, which is wrong once they are
        // scaled.
        static PangoContext* const context = [] {
            PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_new());
            cairo_font_options_t* options = cairo_font_options_create();
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
            pango_cairo_context_set_font_options(made, options);
            cairo_font_options_destroy(options);
            return made;
        }();
        return context;
    }

    static inline std::mutex s_mutex;
    std::scoped_lock<std::mutex> m_turn;
    PangoLayout* m_layout;
};

/// Gives what is painted on the canvas the hue of `tint`, keeping its shading and its grey parts.
void recolour(Canvas& canvas, Colour tint) {
    Canvas tinted(canvas.size());
    cairo_t* context = tinted.context();
    cairo_set_source_surface(context, canvas.surface(), 0, 0);
    cairo_paint(context);
    cairo_set_source_rgb(context, tint.red, tint.green, tint.blue);
    // Takes the hue from the tint, and saturation and luminosity from the picture below. A grey
    // has no saturation, so it stays grey.
    cairo_set_operator(context, CAIRO_OPERATOR_HSL_HUE);
    cairo_paint(context);

    // The hue covered the transparent corners too: only the emoji's own outline is kept.
    Canvas outline(canvas.size());
    cairo_set_source_surface(outline.context(), canvas.surface(), 0, 0);
    cairo_paint(outline.context());
    cairo_set_operator(canvas.context(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(canvas.context());
    // The operator stays set on the context, so it must go back to OVER before the tinted picture,
    // or anything later, is painted.
    cairo_set_operator(canvas.context(), CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(canvas.context(), tinted.surface(), 0, 0);
    cairo_mask_surface(canvas.context(), outline.surface(), 0, 0);
}

/// An emoji may name a hue after a slash, "🐲/fire", for a creature whose own colour belies its element.
Canvas typesetEmoji(const std::string& word) {
    const size_t slash = word.find('/');
    // Without a slash the count is npos, and the whole word is the emoji.
    const std::string emoji = word.substr(0, slash);
    const Typesetter typesetter(emoji, kEmojiFamily, kEmojiSize);
    const Extent size = typesetter.size();
    // A single emoji may measure up to 138; a second one beside it would make the layout far
    // wider.
    if (!typesetter.isComplete() || size.width > kEmojiSide + 2) {
        throw Mistake(quote(emoji) +
                      " is not one emoji; put blanks between emoji and quotation marks around text");
    }
    Canvas canvas({kEmojiSide, kEmojiSide});
    cairo_set_source_rgb(canvas.context(), 1, 1, 1);  // for symbols without a coloured form
    cairo_move_to(canvas.context(), (kEmojiSide - size.width) / 2, (kEmojiSide - size.height) / 2);
    pango_cairo_show_layout(canvas.context(), typesetter.layout());
    if (slash != std::string::npos) recolour(canvas, colour(word.substr(slash + 1)));
    return canvas;
}

/// Cached for each thread, as a Cairo surface may not be a source in two threads at once.
const Canvas& emojiPicture(const std::string& emoji) {
    // The key is the whole word, so an emoji with a hue and the same one without are separate
    // entries. References stay valid as the map grows, since its nodes do not move. A word that
    // throws leaves no entry.
    thread_local std::map<std::string, Canvas> pictures;
    const auto found = pictures.find(emoji);
    return (found != pictures.end() ? found : pictures.emplace(emoji, typesetEmoji(emoji)).first)->second;
}

Box squareIn(Box box) {
    return Box::around(box.centre(), box.shortSide(), box.shortSide());
}

}  // namespace

Lettering::Lettering(const std::string& text, double size) {
    const Typesetter typesetter(text, kTextFamily, kMasterSize);
    if (!typesetter.isComplete()) throw Mistake("the font cannot write " + quote(text));
    // Size 40 gives a scale of 0.4, by which all measures of the master layout are multiplied. The
    // baseline and the ink come in Pango units and are divided by PANGO_SCALE as well.
    const double scale = size / kMasterSize;
    m_width = typesetter.size().width * scale;
    m_height = typesetter.size().height * scale;
    m_baseline = pango_layout_get_baseline(typesetter.layout()) * scale / PANGO_SCALE;
    PangoRectangle ink;
    pango_layout_get_extents(typesetter.layout(), &ink, nullptr);
    const double unit = scale / PANGO_SCALE;
    m_ink = {ink.x * unit, ink.y * unit, ink.width * unit, ink.height * unit};

    // A surface without bounds, because Cairo drops glyphs that lie far outside them.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* scratch = cairo_create(surface);
    pango_cairo_layout_path(scratch, typesetter.layout());
    // Cairo keeps the path in device space and copies it out in user space, so the matrix works
    // inversely: at scale 0.4 it is enlarged 2.5 times, and a point at 100 is copied out as 40.
    // The path must exist before the matrix changes.
    cairo_scale(scratch, 1 / scale, 1 / scale);
    m_path.reset(cairo_copy_path(scratch), cairo_path_destroy);
    cairo_destroy(scratch);
    cairo_surface_destroy(surface);
}

bool Lettering::canDraw(const std::string& text) {
    return Typesetter(text, kTextFamily, kMasterSize).isComplete();
}

Shape Lettering::shapeAt(Point corner) const {
    // The shape refers to this Lettering and must not outlive it. Restoring brings back the matrix
    // but keeps the path, so a stroke's width is not affected by the move.
    return [=, this](cairo_t* context) {
        cairo_save(context);
        cairo_translate(context, corner.x, corner.y);
        cairo_append_path(context, m_path.get());
        cairo_restore(context);
    };
}

void Lettering::paint(Canvas& canvas, Point corner, const Look& look) const {
    const Shape letters = shapeAt(corner);
    if (look.outlineWidth > 0) {
        // A stroke lies half inside the letters. With an outline of 3 and a weight of 2 it is 8
        // wide and reaches 4 outwards; the face's own stroke later covers 1 of that, which leaves
        // 3 to see.
        const double width = 2 * look.outlineWidth + look.weight;
        canvas.stroke(shapeAt({corner.x, corner.y + look.drop}), look.outline, width);
        canvas.stroke(letters, look.outline, width);
    }
    const Box line{corner.x, corner.y, m_width, m_height};
    const Brush face = Brush::down(line.part(0, 0.25, 1, 0.8), {look.top, look.bottom});
    canvas.fill(letters, face);
    canvas.stroke(letters, face, look.weight);
}

void paintCaption(Canvas& canvas, const std::string& text, Box box, double size, Colour face,
                  Colour outline) {
    if (text.empty()) return;
    constexpr double kOutlineShare = 0.085;
    const Lettering wanted(text, size);
    // The outline is given room in the width. At size 40, a text 200 wide needs 210.2; in a box
    // 100 wide it shrinks to about 0.48, or size 19. The 1.0 keeps a short text from growing.
    const double shrink = std::min(
        {1.0, box.width / (wanted.width() + 3 * kOutlineShare * size), box.height / wanted.height()});
    size *= shrink;
    const Lettering fitted = shrink < 1 ? Lettering(text, size) : wanted;
    const Box line = Box::around(box.centre(), fitted.width(), fitted.height());
    fitted.paint(canvas, {line.x, line.y - size * 0.04},
                 {.top = face.lighter(0.7),
                  .bottom = face,
                  .outline = outline,
                  .outlineWidth = size * kOutlineShare,
                  .weight = size * 0.045,
                  .drop = size * 0.05});
}

void paintEmoji(Canvas& canvas, const std::string& emoji, Box box) {
    canvas.draw(emojiPicture(emoji), squareIn(box));
}

void paintSticker(Canvas& canvas, const std::string& emoji, Box box, Colour rim) {
    constexpr int kCopies = 12;
    constexpr double kRimShare = 0.022;
    const double width = std::max(1.0, box.shortSide() * kRimShare);
    // Inset by the rim's width, so that the copies pushed outwards below stay about within the
    // box.
    const Box square = squareIn(box).inset(width);

    // Scaled once, so that the copies of its silhouette are cheap.
    const int side = static_cast<int>(std::ceil(square.width));
    Canvas scaled({side, side});
    scaled.draw(emojiPicture(emoji), scaled.bounds());
    const Box place = Box::around(square.centre(), side, side);
    canvas.stencil(scaled, place.moved(0, 2 * width), kInk.faded(0.3));
    // Twelve silhouettes, each shifted by the rim's width in a direction 30 degrees from the last,
    // merge into an even rim. The emoji itself must come last, to cover their middle.
    for (int copy = 0; copy < kCopies; ++copy) {
        const double angle = kTurn * copy / kCopies;
        canvas.stencil(scaled, place.moved(width * std::cos(angle), width * std::sin(angle)), rim);
    }
    canvas.draw(scaled, place);
}

void paintCarving(Canvas& canvas, const std::string& emoji, Box box, Colour glow) {
    const Canvas& picture = emojiPicture(emoji);
    const Box square = squareIn(box);
    const double depth = std::max(1.0, square.width / 30);
    // The dark copy lies a little higher and the light one a little lower. The glowing copy then
    // covers all but a thin edge of each, which reads as a hollow lit from above.
    canvas.stencil(picture, square.moved(0, -depth), kInk.faded(0.7));
    canvas.stencil(picture, square.moved(0, depth), kWhite.faded(0.35));
    canvas.stencil(picture, square, Brush::down(square, {glow.lighter(0.7), glow, glow.lighter(0.3)}));
}

void paintMirroredEmoji(Canvas& canvas, const std::string& emoji, Box box) {
    cairo_t* context = canvas.context();
    cairo_save(context);
    // Together with the move this maps x to 2 * centre - x: around a centre of 50, 30 lands on 70.
    // The box therefore keeps its place and only its content is flipped.
    cairo_translate(context, 2 * box.centre().x, 0);
    cairo_scale(context, -1, 1);
    paintEmoji(canvas, emoji, box);
    cairo_restore(context);
}

}  // namespace packer
