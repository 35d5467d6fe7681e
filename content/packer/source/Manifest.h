#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace packer {

/// Collects mistakes, so that one run reports all of them.
class Report {
public:
    /// Runs `work`; a mistake that it throws is noted under `place`. True when there was none.
    bool attempt(const std::string& place, const std::function<void()>& work);

    const std::vector<std::string>& mistakes() const { return m_mistakes; }

private:
    std::vector<std::string> m_mistakes;
};

struct Line {
    std::string place;  ///< `file:line`
    std::string text;
};

/// One named thing of a manifest, with its lists and variables filled in.
struct Entry {
    std::string place;
    std::string name;           ///< a file's path in the package, or a frame's name
    std::string sheet;          ///< the path of the frame's sheet; empty for a file
    std::string description;    ///< the rest of the line
    std::vector<Line> details;  ///< the `movement` and `part` lines under an armature
};

struct Sheet {
    std::string place;
    std::string path;
    std::string picture;  ///< the path of the picture that holds its frames
};

/// What the manifests of a content folder ask for.
struct Manifest {
    std::vector<Entry> entries;
    std::map<std::string, Sheet> sheets;  ///< by path; one without frames exists too
    std::string characters;               ///< wanted in the text fonts besides those of the text table

    /// Adds the file at `path`. Its `for` lines take their rows from `castFolder`.
    void read(const std::string& path, const std::string& castFolder, Report& report);
};

}  // namespace packer
