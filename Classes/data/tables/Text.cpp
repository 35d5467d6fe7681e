#include "data/tables/Text.h"

#include "data/tables/CStaticDB.h"
#include "engine/services/Log.h"

std::string textOf(TextId id) {
    const CStaticDB& tables = *CStaticDB::Instance();
    // Before the table is loaded every text is absent, which says nothing about the content.
    if (id != TextId::None && !tables.texts().empty() && !tables.texts().contains(codeOf(id))) {
        engine::logMissingContent(formatString("text %d", codeOf(id)));
    }
    return tables.getMapresumeInfo(id);
}
