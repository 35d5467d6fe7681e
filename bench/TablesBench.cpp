// The cipher against OpenSSL's, and a large hero table against one frame.

#include <array>
#include <cstdio>
#include <vector>

#include "Encrypt/Sol.h"
#include "bench/Bench.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/rows/Cells.h"
#include "engine/services/Files.h"
#include "engine/services/TemporaryFolder.h"

namespace {

constexpr double kMegabyte = 1e6;
constexpr size_t kBufferSize = 16384;
constexpr size_t kHeroRows = 2000;
constexpr double kFrameMs = 25;

/// Bytes a second; 0 when the command gave no figure.
double opensslRate() {
    // The block size is that of the buffer in the cipher bench, so that the two rates compare. DES
    // sits in OpenSSL's legacy provider, and naming that one means that the default provider must
    // be named as well.
    const std::string command = "openssl speed -mr -seconds 1 -bytes " + std::to_string(kBufferSize) +
                                " -provider legacy -provider default -evp des-ecb 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (!output) return 0;
    double rate = 0;
    for (std::array<char, 256> line; std::fgets(line.data(), line.size(), output);) {
        const auto fields = splitAt(line.data(), ':');
        // Of the colon-separated output only a +F line counts, and its last field is the rate;
        // without such a line the rate stays 0.
        if (fields.front() == "+F") rate = static_cast<double>(leadingNumber(fields.back()));
    }
    pclose(output);
    return rate;
}

/// The sample heroes over and over, each row under an id of its own.
std::string largeHeroTable(std::string sample) {
    decipherFile(sample);
    auto rows = splitAt(sample, '\r');
    // The piece after the last carriage return is no complete row. If nothing else is left, the
    // loop below makes an empty table.
    rows.pop_back();
    std::string table;
    for (size_t id = 1; id <= kHeroRows && !rows.empty(); ++id) {
        const std::string_view row = rows[id % rows.size()];
        // The old id ends at the first tab, which every row must have: under id 12, a row "3",
        // tab, "x" becomes "12", tab, "x".
        table.append(std::to_string(id)).append(row.substr(row.find('\t'))).append(1, '\r');
    }
    encipherFile(table);
    return table;
}

const bench::Registration cipher("cipher", [](bench::Report& report) {
    const double reference = opensslRate();
    if (reference == 0) return report.fail("openssl speed gave no figure");
    std::vector<uint8_t> buffer(kBufferSize);
    // Bytes in one call divided by the seconds it takes. The same buffer is enciphered again and
    // again, so its contents change but its size does not.
    const double rate = kBufferSize / bench::secondsPerCall([&] { encipherBuffer(buffer); });
    report.atLeast("block cipher, against half of OpenSSL's rate", rate / kMegabyte,
                   reference / 2 / kMegabyte, "MB/s");
});

const bench::Registration heroTable("tables", [](bench::Report& report) {
    const engine::TemporaryFolder folder;
    engine::Files::setFolders(bench::contentFolder(), folder.path());
    const std::string path = folder.path() + "hero.csv";
    // An unreadable sample counts as empty text; the row count below then turns that into a
    // failure.
    engine::Files::replace(
        path, largeHeroTable(engine::Files::read(tablePath(E_StaticDB_Type::Hero)).value_or("")));

    CStaticDB& tables = *CStaticDB::Instance();
    // Only the loading is timed; the table has been built and written by now.
    const double seconds = bench::secondsOf([&] { tables._load_DB(path, E_StaticDB_Type::Hero); });
    if (tables.getHeroInfoNums() != kHeroRows) return report.fail("the hero table did not load");
    report.atMost("loading a hero table of 2,000 rows", seconds * 1000, kFrameMs, "ms");
});

}  // namespace
