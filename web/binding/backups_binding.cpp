// The backups' policy for the page: the name a backup gets and which of the
// kept backups go, as the window keeps them.
#include "bytes.h"

#include "files/data_file.h"
#include "session/backup_policy.h"

#include <emscripten/bind.h>

#include <vector>

using emscripten::val;

namespace {

// [year, month, day, hour, minute, second] of the local clock.
BackupTime TimeFrom(const val& fields)
{
    const std::vector<int> parts = IntsFrom(fields);
    BackupTime time;
    if (parts.size() == 6)
        time = { parts[0], parts[1], parts[2], parts[3], parts[4], parts[5] };
    return time;
}

BackupKind KindFrom(const std::string& kind)
{
    if (kind == "read")
        return BackupKind::kRead;
    return kind == "before-write" ? BackupKind::kBeforeWrite : BackupKind::kWrite;
}

std::string PageBackupName(const std::string& kind, const val& made)
{
    return BackupName(KindFrom(kind), TimeFrom(made));
}

// The data file a backup of `image` keeps (the radio's memory as read before
// a write); null when it is no whole image.
val BackupFile(const val& image)
{
    const std::optional<MemoryImage> memory = ImageFrom(image);
    return memory ? ToUint8Array(EncodeDataFile(*memory)) : val::null();
}

// The positions to drop of the backups made at `made` (oldest first).
val PageBackupsToDrop(const val& made, const val& now)
{
    std::vector<BackupTime> times;
    const unsigned count = made["length"].as<unsigned>();
    for (unsigned index = 0; index < count; ++index)
        times.push_back(TimeFrom(made[index]));
    std::vector<int> dropped;
    for (const std::size_t index : BackupsToDrop(times, TimeFrom(now)))
        dropped.push_back(static_cast<int>(index));
    return ToArray(dropped);
}

} // namespace

EMSCRIPTEN_BINDINGS(zq614_backups)
{
    emscripten::function("backupName", &PageBackupName);
    emscripten::function("backupsToDrop", &PageBackupsToDrop);
    emscripten::function("backupFile", &BackupFile);
    emscripten::constant("keptBackups", kKeptBackups);
}
