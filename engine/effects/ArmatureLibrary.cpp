/*
 * Keeps loaded armature data in one map from short name to shared data. `add` and `remove` take a
 * file and reduce it to that name, while `contains` and `find` expect the name itself.
 */
#include "engine/effects/ArmatureLibrary.h"

#include <map>
#include <string>

#include "engine/app/Director.h"
#include "engine/core/Lasting.h"
#include "engine/effects/ArmatureData.h"

namespace engine {
namespace {

struct Armatures : std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> {};

std::string nameOf(std::string_view file) {
    // Without a slash `rfind` gives npos, and adding one wraps to 0, so nothing is cut:
    // `fx/hit.txt` and `hit` both become `hit`.
    file.remove_prefix(file.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

bool ArmatureLibrary::add(std::string_view file) {
    // Files of one name in different folders share an entry; the first one loaded stays.
    if (contains(nameOf(file))) return true;
    auto data = ArmatureData::load(file);
    if (!data) return false;
    lasting<Armatures>()[nameOf(file)] = std::make_shared<const ArmatureData>(std::move(*data));
    Director::atShutDown([] { lasting<Armatures>().clear(); });
    return true;
}

void ArmatureLibrary::remove(std::string_view file) {
    lasting<Armatures>().erase(nameOf(file));
}

bool ArmatureLibrary::contains(std::string_view name) {
    return lasting<Armatures>().contains(name);
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(std::string_view name) {
    const auto& armatures = lasting<Armatures>();
    const auto found = armatures.find(name);
    return found == armatures.end() ? nullptr : found->second;
}

}  // namespace engine
