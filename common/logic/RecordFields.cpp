/*
 * Gives each kind of record field its read, write, skip and size overloads, which RecordFile's
 * folds choose by the member's type. Skip moves past a field's bytes and gives the memory it would
 * take once read, and Memory gives the same for a field already held. Both feed the log limits, so
 * they must agree.
 */
#include "common/logic/RecordFields.h"

#include "core/LogLimits.h"

namespace tallivant::common {

namespace RecordField {

void Read(ArchiveReader& reader, std::u16string& text) {
    text = reader.ReadString();
}
void Read(ArchiveReader& reader, std::int32_t& number) {
    number = reader.ReadI32();
}
void Read(ArchiveReader& reader, std::uint32_t& number) {
    number = reader.ReadU32();
}
void Read(ArchiveReader& reader, DateTime& time) {
    time = reader.ReadDateTime();
}

void Write(ArchiveWriter& writer, const std::u16string& text) {
    writer.WriteString(text);
}
void Write(ArchiveWriter& writer, std::int32_t number) {
    writer.WriteI32(number);
}
void Write(ArchiveWriter& writer, std::uint32_t number) {
    writer.WriteU32(number);
}
void Write(ArchiveWriter& writer, const DateTime& time) {
    writer.WriteDateTime(time);
}

std::size_t Skip(ArchiveReader& reader, std::type_identity<std::u16string>) {
    // A text's extra memory comes from what SkipString returns, through the same TextMemory that
    // Memory applies to size().
    return TextMemory(reader.SkipString());
}
std::size_t Skip(ArchiveReader& reader, std::type_identity<std::int32_t>) {
    // Fixed-width fields are passed by their width and add nothing beyond sizeof(Record).
    reader.Skip(4);
    return 0;
}
std::size_t Skip(ArchiveReader& reader, std::type_identity<std::uint32_t>) {
    reader.Skip(4);
    return 0;
}
std::size_t Skip(ArchiveReader& reader, std::type_identity<DateTime>) {
    reader.Skip(16);
    return 0;
}

std::size_t Memory(const std::u16string& text) {
    return TextMemory(text.size());
}
std::size_t Memory(std::int32_t) {
    return 0;
}
std::size_t Memory(std::uint32_t) {
    return 0;
}
std::size_t Memory(const DateTime&) {
    return 0;
}

std::size_t SizeOnDisk(const std::u16string& text) {
    // A five-character text counts 12 + 10 = 22 bytes.
    return 12 + 2 * text.size();
}
std::size_t SizeOnDisk(std::int32_t) {
    return 4;
}
std::size_t SizeOnDisk(std::uint32_t) {
    return 4;
}
std::size_t SizeOnDisk(const DateTime&) {
    return 16;
}

} // namespace RecordField

} // namespace tallivant::common
