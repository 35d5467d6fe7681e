/*
 * Builds the lists of armature files to load ahead, grouped in rows so that a caller can load one
 * row at a time. The helpers turn folder names and numbers into paths, rows() keeps the finished
 * table, and armaturesOfRow() hands out a row's files or an empty list, depending on the player
 * and the device.
 */
#include "framework/loading/PreloadedContent.h"

#include "data/player/CPlayer.h"
#include "host/HostBridge.h"
#include "net/protocol/DungeonRequests.h"

namespace preloaded {
namespace {

constexpr int kDungeonMapCount = 11;

enum class Needed { Always, ForOpeningCartoon, OnCapableDevices };

struct Row {
    Needed needed;
    std::vector<std::string> files;
};

std::string fileOf(const std::string& folder, const std::string& name) {
    return "JsEft/" + folder + "/" + name + ".ExportJson";
}

/// For an armature that has a folder of its own name inside `group`.
std::string ownFolderFileOf(const std::string& group, const std::string& name) {
    // Group "Js_Hero" and name "Js_Hero_107_Stand" give
    // JsEft/Js_Hero/Js_Hero_107_Stand/Js_Hero_107_Stand.ExportJson.
    return fileOf(group + "/" + name, name);
}

Row single(const std::string& folder, const std::string& name) {
    return {Needed::Always, {fileOf(folder, name)}};
}

Row cartoonScenes(std::initializer_list<int> scenes) {
    Row row{Needed::ForOpeningCartoon};
    for (const int scene : scenes) {
        row.files.push_back(ownFolderFileOf("Js_Plot", "kaichang_admin_" + std::to_string(scene)));
    }
    return row;
}

Row friendSkill(int element) {
    return {Needed::Always, {ownFolderFileOf("Js_FriendSkill", "Js_FriendSkill_" + std::to_string(element))}};
}

Row dungeonMaps() {
    Row row{Needed::Always};
    for (int map = 1; map <= kDungeonMapCount; ++map) {
        // The 0 is a fixed part of the name, not padding: map 1 gives JS_Copymap_01 and map 11
        // gives JS_Copymap_011.
        row.files.push_back(fileOf("Js_CopyMap", "JS_Copymap_0" + std::to_string(map)));
    }
    return row;
}

Row standingHeroes(std::initializer_list<int> heroes) {
    Row row{Needed::OnCapableDevices};
    for (const int hero : heroes) {
        row.files.push_back(ownFolderFileOf("Js_Hero", "Js_Hero_" + std::to_string(hero) + "_Stand"));
    }
    return row;
}

const std::array<Row, kArmatureRows>& rows() {
    // Built on the first call and kept, since callers get a reference. The number of entries must
    // equal kArmatureRows, or the table no longer fits the return type and the code does not
    // compile.
    static const std::array table{
        cartoonScenes({0, 3}),
        cartoonScenes({1}),
        cartoonScenes({2}),
        single("Js_Victory", "Js_Vector2"),
        single("Js_Egg", "Js_egg1"),
        single("Js_Awake", "Js_Awake"),
        friendSkill(1),
        friendSkill(3),
        friendSkill(4),
        friendSkill(5),
        friendSkill(2),
        single("Js_LvUp", "Js_LvUp2"),
        single("Js_BossDie", "Js_BossDie"),
        single("Js_Prop_9_0", "SceneProp_1"),
        single("Js_Evolution", "juexing_1"),
        single("Js_LvUp", "Js_LVup1"),
        single("Js_HeroRefing", "xianji_1"),
        dungeonMaps(),
        single("Js_Mailbox", "Js_Mailbox"),
        standingHeroes({107, 111, 113}),
        standingHeroes({124, 160, 168}),
        standingHeroes({184, 186, 192}),
        standingHeroes({194, 196, 198}),
        standingHeroes({200, 202, 204, 190}),
        single("Js_FirstCharge/Js_shouchong", "Js_shouchong"),
    };
    return table;
}

bool isNeeded(Needed needed) {
    switch (needed) {
        // The same test by which enterGame() in CLoading.cpp opens the cartoon; the two have to
        // agree, or the cartoon would start without its scenes preloaded.
        case Needed::ForOpeningCartoon: return player().getDungeonScore(kFirstDungeonId) == 0;
        case Needed::OnCapableDevices: return g_DeviceMarkType == kCapableDevice;
        case Needed::Always: break;
    }
    return true;
}

}  // namespace

std::vector<std::string> armaturesOfRow(size_t row) {
    // The row counts from 0 and must be below kArmatureRows, as it indexes the table directly.
    return isNeeded(rows()[row].needed) ? rows()[row].files : std::vector<std::string>{};
}

}  // namespace preloaded
