// Writes the seed corpora of the fuzz targets: what the local server sends on a route from the login
// through the home page into a battle and back, the packaged files that the readers read, and a few patch
// archives. Usage: fuzz_seeds CORPUS_FOLDER

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Encrypt/StoredValue.h"
#include "data/tables/rows/TableKind.h"
#include "desktop/GameRun.h"
#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"
#include "fuzz/support/FuzzGame.h"
#include "localserver/LocalServer.h"
#include "localserver/Site.h"
#include "localserver/web/Documents.h"
#include "net/protocol/LoginRecords.h"

namespace fs = std::filesystem;

namespace {

/// The answers of a route are cut into seeds of about this many bytes, a run of whole messages each.
constexpr std::size_t kSeedSize = 1024;
/// The seeds that enter every handler hold this many answers each.
constexpr std::size_t kHandlersASeed = 16;
/// An address off this machine: 128.0.0.1 is not loopback.
constexpr std::string_view kFarGameInformation = "http://128.0.0.1:39311/game_info_1.xml";
/// The stream seeds: the pieces that they are cut in, and the most of a route's stream that each holds.
constexpr std::array<uint16_t, 3> kPieceSizes{0, 99, 4095};
constexpr uint16_t kWholePieces = 4095;
constexpr std::size_t kStreamSeedSize = 8192;
/// The hops of the login, whose handlers leave the link: in a stream, what follows one goes nowhere.
constexpr std::array kHops{MsgId::RespMidLoginQz, MsgId::RespDeviceLogin, MsgId::RespEnterGameError};
/// Packaged files larger than this make no seeds.
constexpr std::uintmax_t kLargestFile = 8192;

using Bytes = std::string;

/// The dungeon maps, friends, mail and the shop.
constexpr std::array kScreenButtons{"MainBtn_3", "HomeBuildBtn_4.png", "HomeBuildBtn_5.png", "MainBtn_4.png"};

class Corpus {
public:
    explicit Corpus(fs::path root) : m_root(std::move(root)) {}

    /// A name made from the bytes, so that writing the same seed twice keeps one.
    void add(const std::string& target, const Bytes& seed) {
        uint64_t hash = 14695981039346656037ULL;
        for (const char byte : seed) hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211ULL;
        char name[17];
        std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
        const fs::path folder = m_root / target;
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << seed;
    }

private:
    fs::path m_root;
};

Bytes bytesOf(MessageView message) {
    return {message.begin(), message.end()};
}

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Plays the route and keeps what the server sent in each part of it.
class Route : public desktop::Driver {
public:
    std::map<std::string, Bytes> play() {
        desktop::Options options;
        options.headless = true;
        if (!launch(options)) return {};
        run().server()->watchSent([this](MessageView message) {
            const std::lock_guard lock(m_mutex);
            m_sent[m_part].append(reinterpret_cast<const char*>(message.data()), message.size());
        });
        bool played = logIn();
        part("home");
        // Long enough for the keep-alive and the mail check, and a look at the screens that ask for lists.
        wait(61);
        for (const char* button : kScreenButtons) played = visit(button) && played;
        part("battle");
        played = fuzzing::enterBattle(*this) && fight() && played;
        wait(6);
        run().server()->watchSent({});
        if (!played) std::fputs("the route went astray; its seeds are what it saw\n", stderr);
        return m_sent;
    }

private:
    /// Opens a screen from the home page, and goes back.
    bool visit(std::string_view button) {
        const bool opened = tapPicture(button);
        wait(2);
        back();
        return closePopups() && opened;
    }

    void part(std::string name) {
        const std::lock_guard lock(m_mutex);
        m_part = std::move(name);
    }

    std::mutex m_mutex;
    std::string m_part = "loginscreen";
    std::map<std::string, Bytes> m_sent;
};

/// A message as the answer targets read it: the entry of its id in the table of handlers, then the message.
/// Empty for an id without a handler.
Bytes answerOf(MessageView message) {
    const std::vector<MsgId>& ids = fuzzing::handledIds();
    const auto entry = std::ranges::find(ids, headOf(message).id);
    if (entry == ids.end()) return {};
    return static_cast<char>(entry - ids.begin()) + bytesOf(message);
}

/// Cuts a stream of whole messages into runs of about `kSeedSize` bytes, and each message into a seed of its
/// own.
void addAnswers(Corpus& corpus, const std::string& target, const Bytes& stream) {
    Bytes run;
    fuzzing::forEachMessage(std::span(reinterpret_cast<const uint8_t*>(stream.data()), stream.size()),
                            [&](MessageView message) {
                                const Bytes answer = answerOf(message);
                                if (answer.empty()) return;
                                corpus.add(target, answer);
                                run += answer;
                                if (run.size() >= kSeedSize) corpus.add(target, std::exchange(run, {}));
                            });
    if (!run.empty()) corpus.add(target, run);
}

/// Every handler of the table, a few to a seed, each given an answer that is all zeros.
void addEveryHandler(Corpus& corpus, const std::string& target) {
    const std::vector<MsgId>& ids = fuzzing::handledIds();
    Bytes run;
    for (std::size_t entry = 0; entry < ids.size(); ++entry) {
        run += answerOf(framed(ids[entry]));
        if ((entry + 1) % kHandlersASeed == 0 || entry + 1 == ids.size())
            corpus.add(target, std::exchange(run, {}));
    }
}

/// The middle server's answer that sends the game for its game information to a machine far away: a replay
/// shows that the guard stops it.
void addFarAddress(Corpus& corpus, const std::string& target) {
    MSG_RESP_MID_LOGIN_QZ answer{};
    answer.code = kLoginCodeOk;
    answer.serverCount = 1;
    answer.nameList[0] = std::string_view("far");
    answer.gameInfoUrlList[0] = std::string_view(kFarGameInformation);
    corpus.add(target, answerOf(encode(answer)));
}

bool isHop(MsgId id) {
    return std::ranges::find(kHops, id) != kHops.end();
}

void addStream(Corpus& corpus, uint16_t piece, const Bytes& stream) {
    const Bytes pieces{static_cast<char>(piece & 0xff), static_cast<char>(piece >> 8)};
    corpus.add("answer_stream", pieces + stream.substr(0, kStreamSeedSize));
}

/// A part of the route as the game server sent it, less the hops: on the home page the game takes the
/// login's player data again, as after a reconnection.
void addStreams(Corpus& corpus, const Bytes& sent) {
    Bytes stream;
    fuzzing::forEachMessage(std::span(reinterpret_cast<const uint8_t*>(sent.data()), sent.size()),
                            [&](MessageView message) {
                                if (!isHop(headOf(message).id)) stream += bytesOf(message);
                            });
    for (const uint16_t piece : kPieceSizes) addStream(corpus, piece, stream);
}

/// Every handler's answer of zeros: a few to a stream, and each hop in a stream of its own.
void addEveryHandlerStreams(Corpus& corpus) {
    Bytes run;
    std::size_t inRun = 0;
    for (const MsgId id : fuzzing::handledIds()) {
        if (isHop(id)) {
            addStream(corpus, kWholePieces, bytesOf(framed(id)));
            continue;
        }
        run += bytesOf(framed(id));
        if (++inRun % kHandlersASeed == 0) addStream(corpus, kWholePieces, std::exchange(run, {}));
    }
    if (!run.empty()) addStream(corpus, kWholePieces, run);
}

void addReaderSeed(Corpus& corpus, uint8_t reader, uint8_t variant, const Bytes& file) {
    corpus.add("file_readers", Bytes{static_cast<char>(reader), static_cast<char>(variant)} + file);
}

/// The smallest few files below a folder of the content that end so.
std::vector<fs::path> smallest(const fs::path& folder, std::string_view ending, std::size_t count) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending) &&
            entry.file_size() <= kLargestFile)
            found.push_back(entry.path());
    }
    std::ranges::sort(found, {}, [](const fs::path& path) { return fs::file_size(path); });
    found.resize(std::min(found.size(), count));
    return found;
}

void addFiles(Corpus& corpus, const fs::path& content, const std::string& savedSettings) {
    enum : uint8_t {
        Table,
        Configuration,
        Http,
        Particles,
        Armature,
        Font,
        Sheet,
        Settings,
        Stored,
        Picture
    };
    for (int kind = 0; kind < kTableCount; ++kind) {
        const fs::path table = content / tablePath(static_cast<E_StaticDB_Type>(kind));
        if (fs::exists(table) && fs::file_size(table) <= kLargestFile)
            addReaderSeed(corpus, Table, static_cast<uint8_t>(kind), readFile(table));
    }
    const char* configuration[] = {"game.xml", "monthcard.xml", "new_player_gift.xml"};
    for (uint8_t variant = 0; variant < 3; ++variant)
        addReaderSeed(corpus, Configuration, variant, readFile(content / configuration[variant]));

    const localserver::Site site;
    const localserver::Ports ports{.middle = 8700, .login = 8701, .game = 8702};
    const std::string url = "http://127.0.0.1:8080";
    addReaderSeed(corpus, Http, 0,
                  localserver::documentAt(localserver::gameInfoPath(1), site, url, ports).body);
    addReaderSeed(corpus, Http, 1,
                  localserver::documentAt(localserver::kAddressListPath, site, url, ports).body);
    addReaderSeed(corpus, Http, 2,
                  "<Stores><Store Name=\"Diamonds\"><Goods Id=\"1\" Price=\"6\"/></Store></Stores>");
    addReaderSeed(corpus, Http, 3,
                  "1 " + url + "/patches/1.zip 1.0.0 120\n2 " + url + "/patches/2.zip 1.0.0 88\n");

    for (const fs::path& file : smallest(content / "Particle", ".plist", 3))
        addReaderSeed(corpus, Particles, 0, readFile(file));
    for (const fs::path& file : smallest(content, ".ExportJson", 3))
        addReaderSeed(corpus, Armature, 0, readFile(file));
    for (const fs::path& file : smallest(content, ".fnt", 3)) addReaderSeed(corpus, Font, 0, readFile(file));
    for (const fs::path& file : smallest(content / "JsEft", "0.plist", 3))
        addReaderSeed(corpus, Sheet, 0, readFile(file));
    addReaderSeed(corpus, Settings, 0, savedSettings);
    addReaderSeed(corpus, Stored, 0, EncryptJXBase64Key("1234", "fuzz"));
    for (const fs::path& file : smallest(content, ".png", 2))
        addReaderSeed(corpus, Picture, 0, readFile(file));
    for (const fs::path& file : smallest(content, ".jpg", 1))
        addReaderSeed(corpus, Picture, 0, readFile(file));
}

/// An archive of these entries, stored or deflated; a name that ends with "/" is a folder.
Bytes zipOf(const std::vector<std::pair<std::string, Bytes>>& entries, bool deflated) {
    const engine::TemporaryFolder folder;
    const std::string path = folder.path() + "patch.zip";
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            deflated ? Z_DEFLATED : 0, deflated ? Z_DEFAULT_COMPRESSION : 0);
        zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return readFile(path);
}

void addArchives(Corpus& corpus, const fs::path& content) {
    const Bytes display = readFile(content / "Display.xml");
    const Bytes game = readFile(content / "game.xml");
    corpus.add("patch_archive", zipOf({{"Display.xml", display}}, false));
    corpus.add("patch_archive", zipOf({{"Display.xml", display}, {"game.xml", game}}, true));
    corpus.add("patch_archive",
               zipOf({{"data/", ""}, {"data/deep/", ""}, {"data/deep/a.txt", "patched"}}, true));
    corpus.add("patch_archive", zipOf({{"../a.txt", "outside"}, {"b.txt", "inside"}}, false));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds CORPUS_FOLDER\n", stderr);
        return 2;
    }
    Corpus corpus(argv[1]);
    Route route;
    const std::map<std::string, Bytes> sent = route.play();
    if (sent.empty()) return 1;
    // An answer chooses its handler by one byte.
    if (fuzzing::handledIds().size() > UINT8_MAX + 1) {
        std::fprintf(stderr, "fuzz_seeds: %zu handlers are more than a byte can choose\n",
                     fuzzing::handledIds().size());
        return 1;
    }
    for (const auto& [part, stream] : sent) {
        addAnswers(corpus, "answers_" + part, stream);
        addEveryHandler(corpus, "answers_" + part);
        addFarAddress(corpus, "answers_" + part);
    }
    // The player data arrives again on the home page after a reconnection.
    if (sent.contains("loginscreen")) addAnswers(corpus, "answers_home", sent.at("loginscreen"));
    for (const auto& [part, stream] : sent) addStreams(corpus, stream);
    addEveryHandlerStreams(corpus);

    const fs::path content = desktop::contentFolderOf({});
    const std::string settings = readFile(engine::Files::writablePath() + "settings.json");
    route.quit();
    addFiles(corpus, content, settings);
    addArchives(corpus, content);
    return 0;
}
