/*
 * Checks the archive byte formats. ArchiveReader reads and skips counted strings in a one-byte
 * Windows-1252 form and a UTF-16 form, both with escalating length prefixes. Short or impossible
 * strings are rejected with a FileError cause, and little-endian integers and a date are read as
 * well. ArchiveWriter always writes the UTF-16 form with the shortest prefix, and a last test
 * checks the Windows-1252 decoding of single bytes.
 */
#include "core/ArchiveReader.h"
#include "core/ArchiveWriter.h"
#include "core/FileError.h"
#include "core/Namespaces.h"
#include "core/Windows1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tallivant::core {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes Repeat(std::uint8_t byte, std::size_t count) {
    return Bytes(count, byte);
}

// count UTF-16 code units 'x' (78 00).
Bytes WideXs(std::size_t count) {
    Bytes bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(0x78);
        bytes.push_back(0x00);
    }
    return bytes;
}

std::u16string Xs(std::size_t count) {
    return std::u16string(count, u'x');
}

// A string's bytes, the text they decode to, and how many bytes reading them must use.
struct ReadCase {
    const char* what;
    Bytes bytes;
    std::u16string expected;
    std::size_t consumed;
};

TEST(ArchiveReaderTest, ReadsEveryLengthFormOfBothCharacterWidths) {
    // A first byte below FF is the length; FF escapes to a 16-bit length, FFFF to a 32-bit one and
    // FFFFFFFF to a 64-bit one, all little-endian. A 16-bit FFFE there marks UTF-16, after which
    // the scheme restarts counting code units, so the one-byte form tops out at 65533 in 16 bits
    // while after the marker FFFE is a plain length. One-byte 65534 thus takes 7 prefix bytes plus
    // 65534, making 65541.
    const std::vector<ReadCase> cases = {
        {"one-byte abc", {0x03, 'a', 'b', 'c'}, u"abc", 4},
        {"one-byte empty", {0x00}, u"", 1},
        {"one-byte 254", Concat({{0xFE}, Repeat('x', 254)}), Xs(254), 255},
        {"one-byte 255 via 16-bit", Concat({{0xFF, 0xFF, 0x00}, Repeat('x', 255)}), Xs(255), 258},
        {"one-byte 65533 via 16-bit", Concat({{0xFF, 0xFD, 0xFF}, Repeat('x', 65533)}), Xs(65533),
         65536},
        {"one-byte 65534 via 32-bit",
         Concat({{0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, Repeat('x', 65534)}), Xs(65534),
         65541},
        {"one-byte 3 via 64-bit",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'},
         u"abc",
         18},
        {"utf-16 empty", {0xFF, 0xFE, 0xFF, 0x00}, u"", 4},
        {"utf-16 abc", {0xFF, 0xFE, 0xFF, 0x03, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}, u"abc", 10},
        {"utf-16 254", Concat({{0xFF, 0xFE, 0xFF, 0xFE}, WideXs(254)}), Xs(254), 4 + 508},
        {"utf-16 255", Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, WideXs(255)}), Xs(255),
         6 + 510},
        {"utf-16 65533", Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}, WideXs(65533)}), Xs(65533),
         6 + 131066},
        {"utf-16 65534 via 32-bit",
         Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, WideXs(65534)}),
         Xs(65534), 10 + 131068},
        {"utf-16 65534 via 16-bit FFFE",
         Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}, WideXs(65534)}), Xs(65534), 6 + 131068},
        {"utf-16 2 via 64-bit",
         Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                 {0x02, 0, 0, 0, 0, 0, 0, 0},
                 WideXs(2)}),
         Xs(2), 22},
        {"utf-16 NUL inside",
         {0xFF, 0xFE, 0xFF, 0x03, 0x61, 0x00, 0x00, 0x00, 0x62, 0x00},
         std::u16string(u"a\0b", 3),
         10},
        {"utf-16 surrogate pair kept as units",
         {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE},
         u"\U0001F600",
         8},
        {"one-byte NUL inside", {0x03, 'a', 0x00, 'b'}, std::u16string(u"a\0b", 3), 4},
        {"windows-1252", {0x04, 0x80, 0xE9, 0x9F, 0x41}, u"\u20AC\u00E9\u0178A", 5},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = c.bytes;
        bytes.push_back(0xAB); // a following byte must stay unread
        ArchiveReader reader(bytes.data(), bytes.size());
        EXPECT_EQ(reader.ReadString(), c.expected);
        EXPECT_EQ(reader.Position(), c.consumed);
        // Skipping goes exactly as far.
        ArchiveReader skipper(bytes.data(), bytes.size());
        // SkipString returns the string's length and stops at the same place as ReadString.
        EXPECT_EQ(skipper.SkipString(), c.expected.size());
        EXPECT_EQ(skipper.Position(), c.consumed);
    }
}

struct ErrorCase {
    const char* what;
    Bytes bytes;
    FileError::Cause cause;
};

TEST(ArchiveReaderTest, RejectsShortAndImpossibleStrings) {
    using C = FileError::Cause;
    // Any count that would run past the bytes left is EndOfFile, however large. A 64-bit count of
    // 2^31 or more is Generic in either form, and a UTF-16 32-bit count of 2^31 or more is
    // InvalidArgument, while the one-byte count 0xFFFFFFFE only runs past the end.
    const std::vector<ErrorCase> cases = {
        {"nothing", {}, C::EndOfFile},
        {"half a 16-bit length", {0xFF, 0xFE}, C::EndOfFile},
        {"marker only", {0xFF, 0xFE, 0xFF}, C::EndOfFile},
        {"utf-16 short of units", {0xFF, 0xFE, 0xFF, 0x02, 0x61, 0x00, 0x62}, C::EndOfFile},
        {"one-byte short of characters", {0x05, 'a', 'b'}, C::EndOfFile},
        {"32-bit escape cut", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00}, C::EndOfFile},
        {"64-bit escape cut",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         C::EndOfFile},
        // Lengths far beyond the bytes left: caught before anything is allocated.
        {"utf-16 length 0x7FFFFFFF",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0x00},
         C::EndOfFile},
        {"one-byte length 0xFFFFFFFE",
         {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a'},
         C::EndOfFile},
        {"64-bit length 0x7FFFFFFF",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},
         C::EndOfFile},
        {"64-bit length 0x80000000",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0},
         C::Generic},
        {"utf-16 64-bit length above 2^32",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0},
         C::Generic},
        {"utf-16 length 2^31",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80},
         C::InvalidArgument},
        {"utf-16 length 0xFFFFFFFE",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF},
         C::InvalidArgument},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading and skipping must fail with the same cause.
        for (const bool skip : {false, true}) {
            ArchiveReader reader(c.bytes.data(), c.bytes.size());
            try {
                skip ? static_cast<void>(reader.SkipString())
                     : static_cast<void>(reader.ReadString());
                ADD_FAILURE() << "no error" << (skip ? " skipping" : "");
            } catch (const FileError& error) {
                EXPECT_EQ(error.GetCause(), c.cause);
            }
        }
    }
}

// A reader over bare bytes has no file name, so the message speaks of an unnamed file, and what()
// gives the same text as Message().
TEST(ArchiveReaderTest, ErrorTextsNameAnUnnamedFile) {
    const Bytes shortFile = {0x01, 0x00};
    ArchiveReader reader(shortFile.data(), shortFile.size());
    try {
        reader.ReadU32();
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Message(), u"An attempt was made to access an unnamed file past its end.");
        EXPECT_STREQ(error.what(), "An attempt was made to access an unnamed file past its end.");
    }
    EXPECT_EQ(FileError(FileError::Cause::Generic).Message(),
              u"An unknown error occurred while accessing an unnamed file.");
}

TEST(ArchiveReaderTest, ReadsLittleEndianNumbersAndTheFileOrderOfADate) {
    const Bytes bytes = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x03,
                         0x00, 0x0E, 0x00, 0x07, 0x00, 0x1E, 0x00, 0x03, 0x00, 0x0F, 0x00,
                         0xD8, 0x07, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    ArchiveReader reader(bytes.data(), bytes.size());
    // 01 02 03 04 read low byte first is 0x04030201; FE FF FF FF is -2 in two's complement.
    EXPECT_EQ(reader.ReadU32(), 0x04030201u);
    EXPECT_EQ(reader.ReadI32(), -2);
    // The date is eight 16-bit fields, 16 bytes: day 5 first, hour 14 third and the year 2008 (D8
    // 07) last.
    const DateTime t = reader.ReadDateTime();
    DateTime expected{{2008, 3, 5}};
    expected.hour = 14;
    expected.minute = 30;
    expected.second = 15;
    expected.millisecond = 7;
    expected.weekday = 3;
    EXPECT_EQ(t, expected);
    EXPECT_EQ(reader.ReadU64(), 0x0807060504030201u);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ArchiveReaderTest, AShortDateReadsNothing) {
    const Bytes bytes(15, 0x01);
    ArchiveReader reader(bytes.data(), bytes.size());
    EXPECT_THROW(reader.ReadDateTime(), FileError);
    // Fifteen bytes are one short of a date, and the read fails before taking any, so the position
    // stays 0.
    EXPECT_EQ(reader.Position(), 0u);
}

struct PrefixCase {
    std::size_t length;
    Bytes prefix;
};

TEST(ArchiveWriterTest, WritesTheUtf16FormWithTheShortestLengthPrefix) {
    // Each string gets the FF FE FF marker. 300 (0x012C) fits the 16-bit form FF 2C 01, and 70000
    // (0x11170) needs the 32-bit form after FF FF FF. 65534 goes to 32 bits even though the reader
    // also accepts it in 16.
    const std::vector<PrefixCase> cases = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {3, {0xFF, 0xFE, 0xFF, 0x03}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(c.length);
        ArchiveWriter writer;
        writer.WriteString(Xs(c.length));
        EXPECT_EQ(writer.Bytes(), Concat({c.prefix, WideXs(c.length)}));
        // Each written string reads back whole with nothing left over.
        ArchiveReader reader(writer.Bytes().data(), writer.Bytes().size());
        EXPECT_EQ(reader.ReadString(), Xs(c.length));
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ArchiveWriterTest, WritesTextAsLittleEndianCodeUnitsIncludingNulAndLineBreaks) {
    ArchiveWriter writer;
    // CR and LF stay two code units, NUL is written like any other unit, and the euro sign (20AC)
    // becomes AC 20.
    writer.WriteString(std::u16string(u"a\r\nb", 4));
    writer.WriteString(std::u16string(u"\0\u20AC", 2));
    EXPECT_EQ(writer.Bytes(), (Bytes{0xFF, 0xFE, 0xFF, 0x04, 0x61, 0x00, 0x0D, 0x00, 0x0A, 0x00,
                                     0x62, 0x00, 0xFF, 0xFE, 0xFF, 0x02, 0x00, 0x00, 0xAC, 0x20}));
}

TEST(Windows1252Test, DecodesTheHighHalfAndKeepsUndefinedBytesAsControls) {
    // Bytes 80 to 9F mostly map to typographic characters such as the euro. 81, 8D, 8F, 90 and 9D
    // have none and become the C1 control of the same value, and the other bytes checked here keep
    // their value.
    const std::vector<std::pair<std::uint8_t, char16_t>> cases = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x82, 0x201A}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x91, 0x2018}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, unit] : cases) {
        EXPECT_EQ(Windows1252ToUtf16(byte), unit) << int(byte);
    }
}

} // namespace

} // namespace tallivant::core
