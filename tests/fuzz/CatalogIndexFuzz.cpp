// The catalogue index over any text: it parses or raises lang::FormatException. A parsed index
// gives a catalogue whose every located path stays inside its folders, and whose download size
// of each label is the total of its remote files (each once), clamped to the signed 64-bit range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "platform/assets/Catalog.h"
#include "platform/assets/detail/CatalogIndex.h"
#include "platform/assets/detail/ContentPath.h"
#include "platform/engine/device/Application.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using assets::detail::CatalogIndex;
using assets::detail::ContentPath;
constexpr const char* kReader = "CatalogIndex";
// 128 bits hold the sum of very many 64-bit sizes without overflow, so the clamp in Expected works
// on the true total.
__extension__ typedef __int128 Wide;

// Without "." or ".." steps and without a trailing separator.
std::filesystem::path Normal(const std::filesystem::path& path) {
    // A path such as a/b/../c/ normalizes to a/c/, whose last element is empty; taking the parent
    // path leaves a/c. Otherwise that empty element would break the comparison in Inside.
    const std::filesystem::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// Compares whole path elements, not characters, so /data/content2 does not count as inside
// /data/content. The path is inside when the folder's elements are used up before the first
// difference, so the folder itself counts too. An absolute relative path replaces the folder on
// joining and is judged by where it then points. Links on disk are not followed.
bool Inside(const std::filesystem::path& folder, const std::string& relative) {
    const std::filesystem::path base = Normal(folder);
    const std::filesystem::path joined = Normal(folder / relative);
    const auto [end, rest] = std::mismatch(base.begin(), base.end(), joined.begin(), joined.end());
    return end == base.end();
}

// The expected size of one label: none when it must fail.
std::optional<std::int64_t> Expected(const CatalogIndex& index, const std::string& label) {
    const auto found = index.Labels.find(label);
    if (found == index.Labels.end()) return std::nullopt;
    Wide total = 0;
    std::set<std::string> seen;
    for (const auto& address : found->second) {
        const auto entry = index.Assets.find(address);
        // One unknown address or one path refused by IsSafe fails the whole label, even when that
        // entry is local and would add nothing to the size.
        if (entry == index.Assets.end() || !ContentPath::IsSafe(entry->second.Path)) return std::nullopt;
        if (!entry->second.Remote) continue;
        // Checked only once a remote entry needs the folder: a label of local files alone gives 0
        // whatever the folder is.
        if (!ContentPath::IsSafe(index.RemoteFolder)) return std::nullopt;
        // Several addresses may share one file. Two entries of size 5 with the same path give 5,
        // and if their sizes differ the first one met counts.
        if (seen.insert(entry->second.Path).second) total += entry->second.Size;
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Only the upper end needs a clamp, since the entry point checks that remote sizes are not
    // negative.
    return total > kMax ? kMax : static_cast<std::int64_t>(total);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = qx::fuzz::QuietEngine();
    std::optional<CatalogIndex> index;
    try {
        index = CatalogIndex::Parse(qx::fuzz::Text(data, size));
    } catch (const lang::FormatException&) {
        return 0;
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    // A local entry may carry any size, because it is left out of the totals.
    for (const auto& [address, entry] : index->Assets) QX_FUZZ_EXPECT(kReader, !entry.Remote || entry.Size >= 0);

    try {
        const std::filesystem::path root = engine::Application::Current().persistentDataPath() / "content";
        std::filesystem::create_directories(root);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the catalogue reads it. Truncating removes what an earlier input left.
        std::ofstream(root / "index.json", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        assets::CatalogSettings settings;
        settings.ContentRoot = root;
        settings.Index = "index.json";
        settings.CacheFolder = root.parent_path() / "cache";  // never filled: nothing is downloaded
        assets::Catalog catalog(settings);
        // The same bytes parsed above, so the catalogue must accept them as well.
        QX_FUZZ_EXPECT(kReader, catalog.isIndexLoaded());

        for (const auto& [address, entry] : index->Assets) {
            const auto location = catalog.Locate(address);
            if (!location) continue;
            // Remote paths are relative to the remote folder, local ones to the content root. The
            // folder is therefore checked against the root first, and then the file against its
            // folder.
            const std::filesystem::path folder = location->remote() ? root / index->RemoteFolder : root;
            QX_FUZZ_EXPECT(kReader, Inside(root, location->remote() ? index->RemoteFolder : "."));
            QX_FUZZ_EXPECT(kReader, Inside(folder, location->path()));
        }
        int asked = 0;
        for (const auto& [label, addresses] : index->Labels) {
            // Caps the work for one input: labels after the eighth are not queried.
            if (++asked > 8) break;
            auto query = catalog.GetDownloadSize({label});
            // The query finishes over engine frames, so up to three are run before it must be
            // done.
            for (int frame = 0; frame < 3 && !query.isDone(); ++frame) running.RunFrame();
            QX_FUZZ_EXPECT(kReader, query.isDone());
            const auto expected = Expected(*index, label);
            // Success and failure must both agree with Expected: a query that succeeds for a label
            // with a refused path is as wrong as one that fails for a valid label.
            QX_FUZZ_EXPECT(kReader, (query.status() == assets::AsyncOperationStatus::Succeeded) == expected.has_value());
            if (expected) QX_FUZZ_EXPECT(kReader, query.result() == *expected);
        }
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    return 0;
}
