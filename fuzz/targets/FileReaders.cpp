// The readers of packaged and patched files, and of the documents that come over HTTP, in a game that has
// started. The first byte of an input picks the reader, the second a variant where it has some, and the
// rest is the file. The file lies in a folder of its own, first among the search paths, and is removed
// after each input.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Encrypt/StoredValue.h"
#include "data/managers/StoreManager.h"
#include "data/tables/CStaticDB.h"
#include "engine/effects/ArmatureData.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "engine/text/BitmapFont.h"
#include "framework/config/CGameXML.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/login/GameInfo.h"
#include "framework/patch/PatchList.h"
#include "framework/platform/PlatformManager.h"
#include "fuzz/support/FuzzGame.h"

namespace {

enum class Reader : uint8_t {
    Table,
    GameConfiguration,
    HttpDocument,
    Particles,
    Armature,
    BitmapFont,
    SpriteSheet,
    Settings,
    StoredValue,
    Picture,
};
constexpr uint8_t kReaderCount = 10;

constexpr std::array kConfigurationFiles{"game.xml", "monthcard.xml", "new_player_gift.xml"};

/// The folder of the fuzzed files, first among the search paths: a fresh launch leaves the packaged one
/// alone there.
const std::string& ownFolder() {
    static const engine::TemporaryFolder folder;
    engine::Files::putSearchPathFirst(folder.path());
    return folder.path();
}

void emptyOwnFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(ownFolder())) std::filesystem::remove(entry);
}

/// Lays the file down under that name, first among the search paths.
std::string layDown(std::string_view name, std::string_view bytes) {
    const std::string path = ownFolder() + std::string(name);
    if (!engine::Files::replace(path, bytes)) {
        std::fputs("the fuzzed file cannot be written\n", stderr);
        std::abort();
    }
    return path;
}

void readHttpDocument(uint8_t variant, const std::string& body) {
    switch (variant % 4) {
        case 0: St_GameInfo{}.read(body, "fuzz"); break;
        case 1: CMidAddressManager::Instance()->_complete_Init({.succeeded = true, .body = body}); break;
        case 2: StoreManager::Instance()->_complete_Init({.succeeded = true, .body = body}); break;
        default: PatchList::parse(body, g_strVer, variant); break;
    }
}

void read(Reader reader, uint8_t variant, const std::string& file) {
    switch (reader) {
        case Reader::Table: {
            const auto kind = static_cast<E_StaticDB_Type>(variant % kTableCount);
            CStaticDB::Instance()->_load_DB(layDown("fuzzed.csv", file), kind);
            break;
        }
        case Reader::GameConfiguration:
            layDown(kConfigurationFiles[variant % kConfigurationFiles.size()], file);
            CGameXML::Instance()->init();
            break;
        case Reader::HttpDocument: readHttpDocument(variant, file); break;
        case Reader::Particles:
            layDown("fuzzed.plist", file);
            engine::ParticleRecipe::load("fuzzed.plist");
            break;
        case Reader::Armature:
            layDown("fuzzed.ExportJson", file);
            engine::ArmatureData::load("fuzzed.ExportJson");
            break;
        case Reader::BitmapFont:
            layDown("fuzzed.fnt", file);
            engine::BitmapFont::load("fuzzed.fnt");
            engine::BitmapFont::clearCache();
            break;
        case Reader::SpriteSheet:
            layDown("fuzzed.plist", file);
            engine::SpriteFrameCache::addSheet("fuzzed.plist");
            engine::SpriteFrameCache::removeSheet("fuzzed.plist");
            break;
        case Reader::Settings:
            engine::Files::replace(engine::Files::writablePath() + "settings.json", file);
            engine::Settings::load();
            break;
        case Reader::StoredValue:
            DecryptBase64Key(file);
            DecryptJXBase64Key(file, file.substr(0, 2 + variant % 8));
            break;
        case Reader::Picture:
            engine::Texture::create(std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()),
                                    "fuzzed");
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    fuzzing::FuzzGame& game = fuzzing::FuzzGame::in(fuzzing::GameState::LoginScreen);
    const std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
    read(static_cast<Reader>(data[0] % kReaderCount), data[1], file);
    emptyOwnFolder();
    // What the readers made and nothing kept goes at the end of a frame.
    game.runFrames(1);
    return 0;
}
