#pragma once

#include <cstddef>
#include <vector>

// A change of a log described whole, with the records as they were and as
// they are, so that a later undo or redo can replay it.
template <class Record> struct LogChange {
    enum class Kind { Add, Edit, Delete, Import };
    Kind kind = Kind::Add;
    // Edit and Delete: the record's place in the log before the change.
    std::size_t position = 0;
    // Edit and Delete: the record as it was.
    std::vector<Record> before;
    // Add and Edit: the record as entered; Import: the rows appended, in
    // their order.
    std::vector<Record> after;
};
