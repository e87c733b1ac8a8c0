#pragma once

#include <string>

namespace tallivant::core {

// What saving a data file gave. saved false: error is the text for a stop-icon
// box and the file on disk is as it was before. note, when not empty, tells the
// user something the save did besides: where a file that could not be read in
// full, or that another program had changed, was kept, or that the saved
// content may not survive a power cut. It may come with either outcome.
struct FileSaveResult {
    bool saved = false;
    std::u16string error;
    std::u16string note;
};

} // namespace tallivant::core
