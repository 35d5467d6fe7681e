/*
 * Turns an armature entry with its movement and part lines into a job for three files: a text
 * description with keys, a sheet and the sheet's picture. Rig reads the lines in order, because a
 * part belongs to the movement line last read, and mistakes in them come up while the package is
 * still being planned. Sampling the motions and packing the frames wait in closures until the
 * job's make function is called. These closures own copies of what they use, so the job does not
 * depend on the Rig that was first filled.
 */
#include <cmath>
#include <set>

#include "content/packer/make/Atlas.h"
#include "content/packer/make/Job.h"
#include "content/packer/make/Motion.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

// This rate is not part of the recipe, so files already made keep their old keys until the version
// changes.
constexpr double kKeysPerSecond = 30;

struct Part {
    Motion motion;
    Point rest;
    double from;
    double to;
    int copies;
    bool additive;
};

/// Takes the words about the part as a whole out of its layers, wherever on the line they stand.
Part readPart(std::vector<Phrase>& layers, double duration) {
    std::string motions = "still";
    Point travel;
    Part part{.motion = {motions, travel}, .from = 0, .to = duration, .copies = 1, .additive = false};
    // Each reading has the value so far as its fallback, so a later layer overrides an earlier one
    // and a layer that is silent changes nothing. For add, one layer is enough.
    for (Phrase& layer : layers) {
        motions = layer.option("do").value_or(motions);
        travel = layer.point("by", travel);
        part.rest = layer.point("pos", part.rest);
        part.from = layer.number("from", part.from, 0, duration);
        part.to = layer.number("to", part.to, 0, duration);
        part.copies = static_cast<int>(layer.number("copies", part.copies, 1, 36));
        part.additive |= layer.flag("add");
    }
    // Also guarantees at least one step in describeKeys, which divides by the number of steps.
    if (part.from >= part.to) throw Mistake("from= must come before to=");
    part.motion = {motions, travel};
    return part;
}

/// The keys of one copy of a part, which stands turned about the origin by a share of a full turn.
std::string describeKeys(const Part& part, double turns) {
    const double sine = std::sin(turns * kTurn);
    const double cosine = std::cos(turns * kTurn);
    // Half a second gives 15 steps and so 16 poses, as both ends are sampled; 0.05 s is rounded up
    // to 2 steps.
    const int steps = static_cast<int>(std::ceil((part.to - part.from) * kKeysPerSecond));
    std::vector<std::string> poses;
    double lastTurn = part.motion.at(0).turn;
    for (int step = 0; step <= steps; ++step) {
        const Pose pose = part.motion.at(1.0 * step / steps);
        const Point place{part.rest.x + pose.position.x, part.rest.y + pose.position.y};
        // Takes the shorter way round: after 350 a pose of 10 differs by -340, which becomes +20,
        // and the turn goes on to 370. This holds while a motion turns less than half a circle in
        // one step.
        lastTurn += std::remainder(pose.turn - lastTurn, 360);  // a repeated spin must not wind back
        std::string& text = poses.emplace_back();
        // Both the place and the picture are turned. The second of four copies has turns 0.25, so
        // a place of (0, 100) becomes (100, 0) and its turn grows by 90.
        for (const double value : {place.x * cosine + place.y * sine, place.y * cosine - place.x * sine,
                                   pose.scale.x, pose.scale.y, lastTurn + 360 * turns, pose.opacity}) {
            text += ' ' + toText(value);
        }
    }
    std::string keys;
    for (int step = 0; step <= steps; ++step) {
        // A pose equal to both neighbours adds nothing, so a run of equal poses keeps its first
        // and last key. A part that stays still for half a second needs 2 keys instead of 16.
        const bool idle =
            step > 0 && step < steps && poses[step] == poses[step - 1] && poses[step] == poses[step + 1];
        if (!idle)
            keys += "key " + toText(std::lerp(part.from, part.to, 1.0 * step / steps)) + poses[step] + '\n';
    }
    return keys;
}

/// An armature as far as its lines have been read.
class Rig {
public:
    explicit Rig(std::string name) : m_name(std::move(name)) {}

    void read(const std::string& line) {
        std::vector<Phrase> layers = Phrase::parse(line);
        if (layers.front().word() == "part") {
            addPart(std::move(layers));
        } else {
            // Parsed afresh, because the test above has already taken the first word from layers;
            // the word taken next is that same keyword.
            Phrase phrase = singlePhrase(line);
            phrase.word();
            addMovement(phrase);
        }
    }

    std::vector<std::string> pack(const std::string& sheetFile, const std::string& pictureFile) const {
        std::string description = "picture " + pictureFile + "\nsheet " + sheetFile + '\n';
        for (const auto& write : m_writers) description += write();
        std::vector<std::string> files = packSheet(m_frames, pictureFile);
        // The description goes in front to match the outputs that armatureJob lists: description,
        // sheet, picture.
        files.insert(files.begin(), description);
        return files;
    }

private:
    void addMovement(Phrase& phrase) {
        m_duration = phrase.number("time", 1, 0.05, 60);
        const bool loop = phrase.flag("loop");
        // The armature's own name is the default, so at most one movement can go without a name.
        const std::string name = phrase.word(m_name);
        phrase.finish();
        if (!m_movements.insert(name).second)
            throw Mistake("the movement " + quote(name) + " is given twice");
        const std::string line =
            "movement " + name + ' ' + toText(m_duration) + (loop ? " loop\n" : " once\n");
        m_writers.push_back([=] { return line; });
    }

    void addPart(std::vector<Phrase> layers) {
        // A movement lasts at least 0.05 s, so 0 can only mean that none has been read yet.
        if (m_duration == 0) throw Mistake("a part belongs under a movement line");
        // Must run before the layers are moved into the Picture, which should get only the words
        // that describe the drawing.
        const Part part = readPart(layers, m_duration);
        // Numbered through the whole armature and not by movement: the first parts of "hero" are
        // hero/0 and hero/1. All copies of a part share one frame.
        const std::string frame = m_name + '/' + std::to_string(m_frames.size());
        m_frames.push_back({frame, Picture(std::move(layers))});
        for (int copy = 0; copy < part.copies; ++copy) {
            // Captures only local values and never this, since the Rig is copied into the job and
            // the one filled here is gone by the time the closure runs.
            m_writers.push_back([=] {
                return "part " + frame + (part.additive ? " additive\n" : " normal\n") +
                       describeKeys(part, 1.0 * copy / part.copies);
            });
        }
    }

    std::string m_name;
    std::vector<Frame> m_frames;
    /// Each writes some lines of the description. Sampling waits until the file really has to be made.
    std::vector<std::function<std::string()>> m_writers;
    std::set<std::string> m_movements;
    double m_duration = 0;  // of the movement being read
};

}  // namespace

Job armatureJob(const Entry& entry, Report& report) {
    // The entry's own line may say nothing beyond its name; any word left over is a mistake.
    singlePhrase(entry.description).finish();
    if (entry.details.empty()) throw Mistake("an armature needs movement and part lines below it");
    Rig rig(stemOf(fileNameOf(entry.name)));
    std::string recipe;
    for (const Line& line : entry.details) {
        report.attempt(line.place, [&] { rig.read(line.text); });
        // The recipe holds the lines as they were written, so any edit to them makes the armature
        // due again.
        recipe += line.text + '\n';
    }
    // For an entry cast/hero.ExportJson the sheet is cast/hero0.plist, while the description names
    // it without its folder.
    const std::string sheet = stemOf(entry.name) + "0.plist";
    const std::string picture = stemOf(entry.name) + "0.png";
    const auto make = [=] { return rig.pack(fileNameOf(sheet), fileNameOf(picture)); };
    return {entry.place, {entry.name, sheet, picture}, recipe, make};
}

}  // namespace packer
