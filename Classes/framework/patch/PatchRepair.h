#pragma once

#include <string>

/// Keeps the patch folder and the stored patch number ("SmallVersion") telling the same story. A patched
/// file that is not what its patch put there, or that the game cannot read, goes, and the number with it,
/// so that the packaged file serves meanwhile and the next start fetches the patches again, rather than a
/// screen failing at every start.
class PatchRepair {
public:
    /// At start, before the folder is searched: a number that the folder does not hold is set to what it
    /// holds, and a file whose size is not the one that the folder's mark lists goes. From then on the
    /// readers' reports of unreadable files reach `dropUnreadable`, and what they read is checked (`follow`).
    static void watch(const std::string& patchFolder);
    /// From now on a file of the folder that the readers read whole must hold what the folder's mark, as it
    /// is now, lists for it; otherwise it counts as unreadable. Called again when a run has swapped in a new
    /// folder.
    static void follow(const std::string& patchFolder);

    /// A file of the patch folder, by its full path, that a reader could not read: logged, removed, and
    /// the patches marked to be fetched again. False for a file elsewhere, which stays.
    static bool dropUnreadable(const std::string& patchFolder, const std::string& path);

private:
    static void agreeOnPatchNumber(const std::string& patchFolder);
    static void dropChangedFiles(const std::string& patchFolder);
};
