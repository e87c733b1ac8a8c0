#pragma once

#include <string>

namespace tallivant::core {

// What loading a data file gave. loaded false with no error: there is no file
// and nothing was read. loaded false with an error, the text for a stop-icon
// box: either reading stopped part-way, and the records read completely before
// the error are in the collection, or the file was not read (it is no regular
// file, too large, or unreadable for the moment), and the collection is empty.
struct FileLoadResult {
    bool loaded = false;
    std::u16string error;
};

} // namespace tallivant::core
