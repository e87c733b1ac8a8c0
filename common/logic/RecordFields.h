#pragma once

#include "core/ArchiveReader.h"
#include "core/ArchiveWriter.h"
#include "core/DateTime.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace tallivant::common {

// How each kind of field a log's record holds is kept in its file: texts as
// archived strings, numbers as 32 bits, moments as the 16 bytes of a
// DateTime. RecordFile reads and writes a record field by field with these.
namespace RecordField {

void Read(ArchiveReader& reader, std::u16string& text);
void Read(ArchiveReader& reader, std::int32_t& number);
void Read(ArchiveReader& reader, std::uint32_t& number);
void Read(ArchiveReader& reader, DateTime& time);

void Write(ArchiveWriter& writer, const std::u16string& text);
void Write(ArchiveWriter& writer, std::int32_t number);
void Write(ArchiveWriter& writer, std::uint32_t number);
void Write(ArchiveWriter& writer, const DateTime& time);

// Past one field, as its reading would go; the memory it takes beyond the
// record's own object.
std::size_t Skip(ArchiveReader& reader, std::type_identity<std::u16string>);
std::size_t Skip(ArchiveReader& reader, std::type_identity<std::int32_t>);
std::size_t Skip(ArchiveReader& reader, std::type_identity<std::uint32_t>);
std::size_t Skip(ArchiveReader& reader, std::type_identity<DateTime>);

// The memory a field takes beyond the record's own object once read back: what
// Skip gives for the field's bytes.
std::size_t Memory(const std::u16string& text);
std::size_t Memory(std::int32_t number);
std::size_t Memory(std::uint32_t number);
std::size_t Memory(const DateTime& time);

// About the bytes a field takes in the file: a string's longest length
// prefix and its text as UTF-16.
std::size_t SizeOnDisk(const std::u16string& text);
std::size_t SizeOnDisk(std::int32_t number);
std::size_t SizeOnDisk(std::uint32_t number);
std::size_t SizeOnDisk(const DateTime& time);

} // namespace RecordField

} // namespace tallivant::common
