/*
 * Works out two values that fetter and fusion rows hold only indirectly: a name's text id and a
 * recipe's need for its own fragment.
 */
#include "data/tables/rows/HeroRows.h"

#include "data/tables/rows/Cells.h"

TextId T_Fetters::nameId() const {
    return static_cast<TextId>(static_cast<uint16_t>(leadingNumber(name)));
}

uint16_t T_FusionInfo::fragmentsNeeded() const {
    for (const ItemCount& piece : pieces) {
        if (piece.itemId == id) return piece.count;
    }
    return 0;
}
