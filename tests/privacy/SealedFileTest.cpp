/*
 * Tests FolderKey sealing. Every size opens back to its bytes at exactly SealedBound's length, and
 * a change, a cut, a dropped piece, another name or another folder is refused with a set FileError
 * cause. Two seals of the same bytes differ. OpenCause turns the thrown error into its cause so
 * that the cases can sit in one table.
 */
#include "privacy/logic/SealedFile.h"
#include "core/FileError.h"
#include "privacy/logic/FolderKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tallivant::privacy {

using namespace test_support;

namespace {

// Byte i holds i * 7 + 3 truncated to 8 bits. Because 7 is odd, the pattern repeats only every 256
// bytes.
std::vector<std::uint8_t> CountingBytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return bytes;
}

FileError::Cause OpenCause(const FolderKey& key, const std::string& name,
                           const std::vector<std::uint8_t>& sealed) {
    try {
        key.Open(name, sealed);
    } catch (const FileError& error) {
        return error.GetCause();
    }
    // Returns Generic when Open does not throw, so a case that expects a refusal fails if the
    // bytes are accepted.
    return FileError::Cause::Generic;
}

TEST(SealedFileTest, EverySizeOpensAsItWasSealedAndTakesTheSizeItsBoundSays) {
    const auto key = FolderKey::Create();
    // Sizes around a piece: empty, one byte, one short of a piece, exactly a piece, one past a
    // piece, and three pieces plus 5 bytes.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kSealPieceBytes - 1,
                                   kSealPieceBytes, kSealPieceBytes + 1, 3 * kSealPieceBytes + 5}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> bytes = CountingBytes(size);
        const std::vector<std::uint8_t> sealed =
            key->Seal("monitor.sav", bytes.data(), bytes.size());
        EXPECT_EQ(sealed.size(), key->SealedBound(size));
        EXPECT_EQ(key->Open("monitor.sav", sealed), bytes);
    }
}

TEST(SealedFileTest, AChangedCutOrMisplacedFileIsRefusedWhole) {
    const auto key = FolderKey::Create();
    const auto otherFolder = FolderKey::Create();
    const std::vector<std::uint8_t> bytes = CountingBytes(2 * kSealPieceBytes + 100);
    const std::vector<std::uint8_t> sealed = key->Seal("creditor.sav", bytes.data(), bytes.size());
    using Change = std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)>;
    auto flip = [](std::size_t at) {
        return [at](std::vector<std::uint8_t> b) {
            // An index past the end flips the last byte instead, so flip(SIZE_MAX) changes the
            // final byte.
            b[at < b.size() ? at : b.size() - 1] ^= 0x01;
            return b;
        };
    };
    auto cut = [](std::size_t keep) {
        return [keep](std::vector<std::uint8_t> b) {
            b.resize(keep);
            return b;
        };
    };
    // On disk a piece is kSealPieceBytes plus kSealPieceOverhead, after a header of
    // kSealHeaderBytes. The input of 2 * kSealPieceBytes + 100 gives two full pieces and a short
    // last one.
    const std::size_t piece = kSealPieceBytes + kSealPieceOverhead;
    struct Case {
        const char* what;
        Change change;
        FileError::Cause cause;
    } cases[] = {
        {"magic", flip(0), FileError::Cause::NotSealed},
        {"stream header", flip(10), FileError::Cause::SealBroken},
        {"first piece", flip(kSealHeaderBytes + 5), FileError::Cause::SealBroken},
        {"last byte", flip(SIZE_MAX), FileError::Cause::SealBroken},
        {"cut by one", cut(sealed.size() - 1), FileError::Cause::SealBroken},
        {"cut at a piece's edge", cut(kSealHeaderBytes + 2 * piece), FileError::Cause::SealBroken},
        {"cut to the header", cut(kSealHeaderBytes), FileError::Cause::SealBroken},
        {"empty", cut(0), FileError::Cause::NotSealed},
        {"a piece dropped",
         [&](std::vector<std::uint8_t> b) {
             // Removes the first whole piece after the header. This leaves only intact pieces, but
             // in the wrong places.
             b.erase(b.begin() + static_cast<std::ptrdiff_t>(kSealHeaderBytes),
                     b.begin() + static_cast<std::ptrdiff_t>(kSealHeaderBytes + piece));
             return b;
         },
         FileError::Cause::SealBroken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OpenCause(*key, "creditor.sav", c.change(sealed)), c.cause);
    }
    // Another file's name, or another folder's key.
    EXPECT_EQ(OpenCause(*key, "monitor.sav", sealed), FileError::Cause::SealBroken);
    EXPECT_EQ(OpenCause(*otherFolder, "creditor.sav", sealed), FileError::Cause::SealBroken);
    // The same key bytes under other folder's id still fail, so the folder id is bound into the
    // seal as well as the key.
    const FolderKey sameKeyOtherFolder(
        [&] {
            SecretBytes copy(FolderKey::kKeyBytes);
            std::copy(key->key().data(), key->key().data() + FolderKey::kKeyBytes, copy.data());
            return copy;
        }(),
        otherFolder->folderId());
    EXPECT_EQ(OpenCause(sameKeyOtherFolder, "creditor.sav", sealed), FileError::Cause::SealBroken);
}

TEST(SealedFileTest, SealingTheSameBytesTwiceGivesDifferentFiles) {
    const auto key = FolderKey::Create();
    const std::vector<std::uint8_t> bytes = CountingBytes(100);
    EXPECT_NE(key->Seal("settings.json", bytes.data(), bytes.size()),
              key->Seal("settings.json", bytes.data(), bytes.size()));
}

} // namespace

} // namespace tallivant::privacy
