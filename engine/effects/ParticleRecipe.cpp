/*
 * Reads a particle file into a recipe. Tables pair keywords with members, and `readLine` looks
 * each line's keyword up in them, spoiling the line when it is unknown or leaves values that
 * cannot be simulated. `load` then fetches the picture the file named.
 */
#include "engine/effects/ParticleRecipe.h"

#include "engine/graphics/AtlasFile.h"

namespace engine {
namespace {

template <class Value>
struct Field {
    // A new setting of one of these three kinds needs only a table entry.
    std::string_view keyword;
    Value ParticleRecipe::*member;
};

using R = ParticleRecipe;
constexpr Field<float> kNumbers[]{{"burst", &R::burst},   {"rate", &R::rate}, {"duration", &R::duration},
                                  {"radius", &R::radius}, {"drag", &R::drag}, {"growth", &R::growth},
                                  {"fade-in", &R::fadeIn}};
constexpr Field<R::Range> kRanges[]{{"life", &R::life},
                                    {"size", &R::size},
                                    {"speed", &R::speed},
                                    {"direction", &R::direction},
                                    {"spin", &R::spin}};
constexpr Field<Vec2> kVectors[]{{"area", &R::area}, {"gravity", &R::gravity}};

template <class Value, size_t count>
Value* findMember(ParticleRecipe& recipe, const Field<Value> (&fields)[count], std::string_view keyword) {
    for (const Field<Value>& field : fields) {
        if (field.keyword == keyword) return &(recipe.*field.member);
    }
    return nullptr;
}

// Drawing divides by `life` and `looks`, so neither may be zero. Both ends of `life` are checked,
// which keeps every draw between them positive. A drag of at least 0 keeps the emitter's divisor
// at 1 or more.
bool isSound(const ParticleRecipe& recipe) {
    return recipe.looks > 0 && recipe.life.low > 0 && recipe.life.high > 0 && recipe.burst >= 0 &&
           recipe.rate >= 0 && recipe.drag >= 0;
}

// Ranges and vectors are filled in braces, which evaluate from left to right, so the first number
// becomes `low` or x.
void readLine(ParticleRecipe& recipe, AtlasLine& line) {
    if (float* number = findMember(recipe, kNumbers, line.keyword())) {
        *number = line.decimal();
    } else if (auto* range = findMember(recipe, kRanges, line.keyword())) {
        *range = {line.decimal(), line.decimal()};
    } else if (Vec2* vector = findMember(recipe, kVectors, line.keyword())) {
        *vector = Vec2{line.decimal(), line.decimal()};
    } else if (line.keyword() == "looks") {
        recipe.looks = line.number();
    } else if (line.keyword() == "additive") {
        recipe.blend = Blend::Additive;
    } else {
        line.spoil();
    }
    // The defaults pass this check, so a failure belongs to the line just read, and that is the
    // line number logged.
    if (!isSound(recipe)) line.spoil();
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    ParticleRecipe recipe;
    const std::string picture = readAtlasFile(
        file, [&](AtlasLine& line) { readLine(recipe, line); }, [&] { recipe = {}; });
    if (picture.empty()) return std::nullopt;
    recipe.picture = TextureCache::load(picture);
    if (!recipe.picture) return std::nullopt;
    return recipe;
}

}  // namespace engine
