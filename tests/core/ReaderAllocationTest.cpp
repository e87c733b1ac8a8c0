// Hostile counts and lengths must not make the readers allocate by what the file
// claims. What they allocate follows the bytes present: the largest block is the
// collection itself, at most one record object (about a hundred bytes) for each
// seven bytes of the smallest possible record.
#include "core/FileError.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

using namespace tallivant::ui;

namespace {

bool counting = false;
std::size_t largest = 0;

void* Allocate(std::size_t size) {
    if (counting && size > largest) {
        largest = size;
    }
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename Read> std::size_t LargestAllocation(const Bytes& bytes, Read read) {
    largest = 0;
    counting = true;
    try {
        ArchiveReader reader(bytes.data(), bytes.size());
        read(reader);
    } catch (const FileError&) {
    }
    counting = false;
    return largest;
}

TEST(ReaderAllocationTest, ClaimedCountsAndLengthsAllocateNothingBeyondTheBytesPresent) {
    const Bytes date(16, 0x01);
    std::vector<Bytes> inputs = {
        {0xFF, 0xFF, 0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x7F, 0, 0, 0,
         0},
    };
    // A huge count followed by a few hundred small entries and records.
    Bytes manyScores = {0xFF, 0xFF, 0xFF, 0xFF};
    Bytes manyCreditors = manyScores;
    for (int i = 0; i < 300; ++i) {
        manyScores.insert(manyScores.end(), date.begin(), date.end());
        manyScores.insert(manyScores.end(), {0x00, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0x00});
        manyCreditors.insert(manyCreditors.end(), {0x00, 0x00, 0x00, 9, 0, 0, 0});
    }
    inputs.push_back(manyScores);
    inputs.push_back(manyCreditors);

    for (const Bytes& input : inputs) {
        SCOPED_TRACE(input.size());
        const std::size_t limit = 16 * input.size() + 256;
        EXPECT_LE(LargestAllocation(input,
                                    [](ArchiveReader& reader) {
                                        ScoreCollection scores;
                                        ScoreFile::ReadAll(reader, scores);
                                    }),
                  limit);
        EXPECT_LE(LargestAllocation(input,
                                    [](ArchiveReader& reader) {
                                        CreditorCollection creditors;
                                        CreditorFile::ReadAll(reader, creditors);
                                    }),
                  limit);
    }
}

} // namespace
