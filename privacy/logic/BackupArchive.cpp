/*
 * Writes and reads the single-file backup format that BackupArchive lays out. Bytes first checks
 * every bound, then writes the header, each file's name and bytes, and a BLAKE2b-256 check over
 * everything before it. Parse refuses any input whose check fails before it trusts a single size
 * in it. It then walks the fields with BackupFieldReader, which only moves forward and reads a
 * field only after Has has confirmed there is room for it. Both sides use the same limits:
 * kMaxFiles, kMaxNameBytes, kMaxFileBytes and kMaxBytes.
 */
#include "privacy/logic/BackupArchive.h"

#include "core/FileError.h"
#include "core/LogLimits.h"
#include "privacy/logic/SealedFile.h"
#include "privacy/logic/SecretBytes.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <set>

namespace tallivant::privacy {

namespace {

constexpr std::array<std::uint8_t, 8> kBackupMagic = {0x89, 'T', 'V', 'B', 'A', 'C', 'K', 0x01};
constexpr std::size_t kBackupCheckBytes = 32;
// The highest reason value this code knows; Parse refuses any higher one.
constexpr std::uint8_t kLastBackupReason = static_cast<std::uint8_t>(BackupReason::BeforeRestore);

// Writes the lowest bytes bytes of value, least significant first; for example, 0x0102 written in
// 2 bytes gives 02 then 01.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// An unkeyed 32-byte BLAKE2b hash of the given bytes. RequireSodium comes first so that libsodium
// is ready before the hash runs.
std::array<std::uint8_t, kBackupCheckBytes> BackupCheck(const std::uint8_t* bytes,
                                                        std::size_t size) {
    RequireSodium();
    std::array<std::uint8_t, kBackupCheckBytes> check{};
    crypto_generichash(check.data(), check.size(), bytes, size, nullptr, 0);
    return check;
}

// Reads little-endian fields, refusing any that would run past the end.
class BackupFieldReader {
public:
    // The reader does not own data; the vector it points into must outlive it.
    BackupFieldReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Written as count <= size_ - at_ rather than at_ + count <= size_, so that a huge count read
    // from the file cannot overflow the sum. at_ stays at most size_ only as long as each Take or
    // Skip follows a Has for its length.
    bool Has(std::uint64_t count) const { return count <= size_ - at_; }
    // Take and Skip check nothing themselves.
    std::uint64_t Take(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint64_t>(data_[at_++]) << (8 * i);
        }
        return value;
    }
    const std::uint8_t* Skip(std::size_t count) {
        const std::uint8_t* from = data_ + at_;
        at_ += count;
        return from;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace

// A file in an archive may be as large as the largest log once it is sealed.
const std::uint64_t BackupArchive::kMaxFileBytes = SealedSize(kMaxLogFileBytes);
const std::uint64_t BackupArchive::kMaxBytes =
    2 * SealedSize(kMaxLogFileBytes) + 64ull * 1024 * 1024;

const BackupArchive::File* BackupArchive::find(const std::string& name) const {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const File& file) { return file.name == name; });
    return found == files.end() ? nullptr : &*found;
}

bool BackupArchive::ValidName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

std::vector<std::uint8_t> BackupArchive::Bytes() const {
    // The fixed part is magic 8, created 8, reason 1, count 4 and the check 32, which makes 53
    // bytes. Each file adds 2 + its name + 8 + its bytes, so one file named "a" holding 10 bytes
    // gives 74.
    std::uint64_t total = kBackupMagic.size() + 8 + 1 + 4 + kBackupCheckBytes;
    for (const File& file : files) {
        // Every bound is checked before any byte is written, so a throw leaves nothing half built.
        if (!ValidName(file.name) || file.bytes.size() > kMaxFileBytes) {
            throw FileError(FileError::Cause::TooLargeToSave, file.name);
        }
        total += 2 + file.name.size() + 8 + file.bytes.size();
    }
    if (files.size() > kMaxFiles || total > kMaxBytes) {
        throw FileError(FileError::Cause::TooLargeToSave);
    }
    std::vector<std::uint8_t> out;
    // total is within kMaxBytes at this point, so this reserves the exact size in one allocation.
    out.reserve(static_cast<std::size_t>(total));
    out.insert(out.end(), kBackupMagic.begin(), kBackupMagic.end());
    PutLittleEndian(out, static_cast<std::uint64_t>(created), 8);
    PutLittleEndian(out, static_cast<std::uint8_t>(reason), 1);
    PutLittleEndian(out, files.size(), 4);
    for (const File& file : files) {
        PutLittleEndian(out, file.name.size(), 2);
        out.insert(out.end(), file.name.begin(), file.name.end());
        PutLittleEndian(out, file.bytes.size(), 8);
        out.insert(out.end(), file.bytes.begin(), file.bytes.end());
    }
    // The check covers the magic and everything after it up to this point.
    const auto check = BackupCheck(out.data(), out.size());
    out.insert(out.end(), check.begin(), check.end());
    return out;
}

std::optional<BackupArchive> BackupArchive::Parse(const std::vector<std::uint8_t>& bytes,
                                                  std::u16string& problem) {
    // The magic is checked before the size, so a large file that is no backup at all is reported
    // as not a backup.
    if (bytes.size() < kBackupMagic.size() ||
        !std::equal(kBackupMagic.begin(), kBackupMagic.end(), bytes.begin())) {
        problem = u"It is not a backup of Tallivant.";
        return std::nullopt;
    }
    const std::u16string damaged = u"The backup is damaged: it was changed or cut short.";
    if (bytes.size() > kMaxBytes) {
        problem = u"It is larger than a backup of Tallivant can be.";
        return std::nullopt;
    }
    // 53 bytes covers the magic, the 13 bytes of created, reason and count, and the check.
    // Anything shorter cannot hold an archive, even one with no files.
    if (bytes.size() < kBackupMagic.size() + 13 + kBackupCheckBytes) {
        problem = damaged;
        return std::nullopt;
    }
    // The check first: nothing of a damaged archive is believed, not even its sizes.
    const std::size_t body = bytes.size() - kBackupCheckBytes;
    // The hash covers everything except the last 32 bytes, which must equal it. sodium_memcmp
    // compares them in constant time.
    const auto check = BackupCheck(bytes.data(), body);
    if (sodium_memcmp(check.data(), bytes.data() + body, kBackupCheckBytes) != 0) {
        problem = damaged;
        return std::nullopt;
    }
    // The reader sees only the body, so the check bytes are never read as fields.
    BackupFieldReader in(bytes.data(), body);
    in.Skip(kBackupMagic.size());
    BackupArchive archive;
    // The fixed fields are read without Has, because at least 53 bytes and a passing check prove
    // they are there.
    archive.created = static_cast<std::int64_t>(in.Take(8));
    const std::uint64_t reason = in.Take(1);
    const std::uint64_t count = in.Take(4);
    // count is bounded before the loop, so a count read from the file never runs more than
    // kMaxFiles rounds.
    if (reason > kLastBackupReason || count > kMaxFiles) {
        problem = u"It is a backup of a later Tallivant, or damaged.";
        return std::nullopt;
    }
    archive.reason = static_cast<BackupReason>(reason);
    std::set<std::string> names;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!in.Has(2)) {
            problem = damaged;
            return std::nullopt;
        }
        const std::uint64_t nameLength = in.Take(2);
        // Asks for room for the name and the 8-byte size after it in one call; for example, a
        // nameLength of 5 needs 13 bytes left. nameLength is at most 65535, so the sum cannot
        // overflow.
        if (!in.Has(nameLength + 8)) {
            problem = damaged;
            return std::nullopt;
        }
        const std::uint8_t* name = in.Skip(static_cast<std::size_t>(nameLength));
        File file{std::string(name, name + nameLength), {}};
        const std::uint64_t size = in.Take(8);
        // A repeated name fails through names.insert. size is bounded before Has, so nothing is
        // copied that the bytes do not hold.
        if (!ValidName(file.name) || !names.insert(file.name).second || size > kMaxFileBytes ||
            !in.Has(size)) {
            problem = damaged;
            return std::nullopt;
        }
        const std::uint8_t* from = in.Skip(static_cast<std::size_t>(size));
        file.bytes.assign(from, from + size);
        archive.files.push_back(std::move(file));
    }
    // Any byte left between the last file and the check means the count and the content disagree.
    if (in.Has(1)) {
        problem = damaged;
        return std::nullopt;
    }
    return archive;
}

} // namespace tallivant::privacy
