/*
 * Stores settings as text encrypted under their own key name and reads them back. The bool and
 * integer functions convert to and from text around the same path, so a value written by one
 * setter can be read by another type's getter. Empty text stands for absence throughout.
 */
#include "framework/util/WrappedSettings.h"

#include "Encrypt/StoredValue.h"
#include "data/player/CPlayer.h"
#include "data/tables/rows/Cells.h"
#include "framework/util/CDBUtil.h"

namespace {

constexpr std::string_view kTrue = "true";

std::string storedText(std::string_view key) {
    // A first run may have stored a key twice; the later row counts.
    const char* select = "SELECT strKey, value FROM MyTable WHERE strKey = ? ORDER BY rowid";
    return DecryptJXBase64Key(CDBUtil::Instance()->getDataInfo(select, {key}), key);
}

}  // namespace

// The row is looked up only once the player is configured. Before that a row is simply inserted,
// which works because storedText lets the later one count.
void SetStringForJXKey(std::string_view key, std::string_view value) {
    CDBUtil& database = *CDBUtil::Instance();
    const std::string wrapped = EncryptJXBase64Key(value, key);
    if (player().isConfigured() && database.dateisExist(key)) {
        database.updateData("UPDATE MyTable SET value = ? WHERE strKey = ?", {wrapped, key});
    } else {
        database.insertData("INSERT INTO MyTable (strKey, value) VALUES (?, ?)", {key, wrapped});
    }
}

void SetBoolForJXKey(std::string_view key, bool value) {
    SetStringForJXKey(key, value ? kTrue : "false");
}

void SetIntegerForJXKey(std::string_view key, int value) {
    SetStringForJXKey(key, std::to_string(value));
}

std::string GetStringForJXKey(std::string_view key, std::string_view fallback) {
    const std::string text = storedText(key);
    return text.empty() ? std::string(fallback) : text;
}

bool GetBoolForJXKey(std::string_view key, bool fallback) {
    const std::string text = storedText(key);
    // Text other than exactly "true" reads as false, while empty text takes the fallback.
    return text.empty() ? fallback : text == kTrue;
}

int GetIntegerForJXKey(std::string_view key, int fallback) {
    const std::string text = storedText(key);
    return text.empty() ? fallback : static_cast<int>(leadingNumber(text));
}
