#pragma once

#include <string>

// What loading a data file gave. loaded false with no error: the file could not
// be opened (for instance it does not exist) and nothing was read. loaded false
// with an error: reading stopped part-way; the records read completely before
// the error are in the collection, and error is the text for a stop-icon box.
struct FileLoadResult {
    bool loaded = false;
    std::u16string error;
};
