/*
 * Reads phrases into the layers of a picture and paints them in order on one canvas. The
 * constructor resolves each phrase into a motif, a placement and a style looked up by name among
 * all style groups, so unknown names fail before painting begins. To paint a layer, the origin is
 * moved to the canvas's centre, turned and scaled, and the style's function is run; layers that
 * are translucent or grey take a detour through a Cairo group.
 */
#include "content/packer/paint/Picture.h"

#include <cmath>

#include "content/packer/source/Text.h"

namespace packer {
namespace {

const std::vector<Style>& allStyles() {
    // Filled once and never changed afterwards, as layers keep pointers to its elements.
    static const std::vector<Style> styles = [] {
        std::vector<Style> all;
        for (const auto group : {widgetStyles(), figureStyles(), sceneryStyles(), effectStyles()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return styles;
}

/// The whole of which the picture shows one half, in shares of the picture.
struct Half {
    std::string_view name;
    double left, top, right, bottom;
};
// For "left", a picture 60 wide gets a box 120 wide that starts at its left edge, so the right
// half falls outside. "right" starts one width earlier instead.
constexpr Half kHalves[]{
    {"left", 0, 0, 2, 1}, {"right", -1, 0, 1, 1}, {"top", 0, 0, 1, 2}, {"bottom", 0, -1, 1, 1}};

Motif readMotif(Phrase& phrase, Extent size) {
    // Centred on the origin, because paintLayer moves the origin to where the layer's middle
    // belongs.
    Motif motif{.box = Box::around({}, size.width, size.height),
                .colours = phrase.colours(),
                .emoji = phrase.emoji(),
                .caption = phrase.caption()};
    // The default of -1 marks an option that was not given, which keeps an explicit radius of 0
    // distinct from none.
    if (const double radius = phrase.number("radius", -1, 0); radius >= 0) motif.radius = radius;
    if (const double textSize = phrase.number("size", -1, 4, 400); textSize > 0) motif.textSize = textSize;
    if (const auto textColour = phrase.option("text")) motif.textColour = colour(*textColour);
    motif.form = static_cast<int>(phrase.number("form", 1, 1, 3));
    motif.studs = !phrase.flag("plain");
    if (const auto side = phrase.option("half")) {
        const Half& half = named(kHalves, *side, "half");
        motif.box = motif.box.part(half.left, half.top, half.right, half.bottom);
    }
    return motif;
}

/// Drains the colour from what has been painted in the current group.
void desaturate(cairo_t* context) {
    // The caller must have pushed a group and still pops one afterwards.
    cairo_pattern_t* painted = cairo_pop_group(context);
    cairo_push_group(context);  // takes the place of the one popped

    // The blend needs an opaque ground, so the outline is cut out again afterwards.
    cairo_push_group(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_paint(context);
    cairo_set_source(context, painted);
    // Takes only luminosity from the painting; hue and saturation come from the black ground,
    // which has none, so the result is grey.
    cairo_set_operator(context, CAIRO_OPERATOR_HSL_LUMINOSITY);
    cairo_paint(context);
    cairo_pop_group_to_source(context);
    cairo_mask(context, painted);
    cairo_pattern_destroy(painted);
}

}  // namespace

Picture::Picture(std::vector<Phrase> phrases) {
    for (Phrase& phrase : phrases) {
        const auto size = phrase.size();
        // No layers yet means that this is the first phrase, whose size becomes the picture's and
        // the default for later ones.
        if (m_layers.empty() && !size) throw Mistake("a picture needs a size such as 120x48");
        if (m_layers.empty()) m_size = *size;
        m_layers.push_back(readLayer(phrase, size.value_or(m_size)));
        phrase.finish();
    }
}

Picture::Layer Picture::readLayer(Phrase& phrase, Extent size) {
    Layer layer{.motif = readMotif(phrase, size),
                .offset = phrase.point("at"),
                .scale = phrase.point("scale", {1, 1}),
                .turn = phrase.number("turn", 0),
                .alpha = phrase.number("alpha", 1, 0, 1),
                .grey = phrase.flag("dull")};
    // Emoji take precedence over a caption when no style is named.
    const char* implied = !layer.motif.emoji.empty() ? "icon" : !layer.motif.caption.empty() ? "text" : "";
    layer.style = &named(allStyles(), phrase.word(implied), "style or colour");
    if (layer.motif.colours.empty()) layer.motif.colours = {colour(layer.style->defaultColour)};
    return layer;
}

Canvas Picture::paint() const {
    Canvas canvas(m_size);
    for (const Layer& layer : m_layers) paintLayer(canvas, layer);
    // A Cairo context keeps its first error, so one check at the end covers all the layers.
    if (const cairo_status_t status = cairo_status(canvas.context()); status != CAIRO_STATUS_SUCCESS) {
        throw Mistake(std::string("cannot be painted: ") + cairo_status_to_string(status));
    }
    return canvas;
}

void Picture::paintLayer(Canvas& canvas, const Layer& layer) {
    // A zero scale cannot be inverted and would put the context into a lasting error state.
    if (layer.scale.x == 0 || layer.scale.y == 0) return;
    cairo_t* context = canvas.context();
    // A group flattens the layer first, so that alpha applies once and overlapping shapes do not
    // show through each other.
    const bool grouped = layer.alpha < 1 || layer.grey;
    const Point centre = canvas.bounds().centre();
    cairo_save(context);
    if (grouped) cairo_push_group(context);
    cairo_save(context);
    // Offsets count upwards: on a 120 by 48 canvas, (10, 20) puts the origin at (70, 4).
    cairo_translate(context, centre.x + layer.offset.x, centre.y - layer.offset.y);
    cairo_rotate(context, layer.turn * kTurn / 360);
    cairo_scale(context, layer.scale.x, layer.scale.y);
    layer.style->paint(canvas, layer.motif);
    cairo_restore(context);
    if (layer.grey) desaturate(context);
    if (grouped) {
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, layer.alpha);
    }
    cairo_restore(context);
}

}  // namespace packer
