#pragma once

#include "common/logic/JsonBounds.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "core/Namespaces.h"

#include <functional>
#include <string>
#include <string_view>

namespace tallivant::common {

// A JSON file beside the logs (settings.json, creditor-plan.json,
// disputes.json, creditor-history.json), kept as the logs are through
// core/LogFile, read and saved within its own bounds:
// - a file larger than bounds.maxBytes is not read at all, and kept aside as
//   NAME.damaged-N before the next save;
// - a text its reader refuses is kept aside the same way;
// - a text beyond the bounds is never saved, so that no save leaves a file
//   that the next start would refuse.
class JsonFile {
public:
    // directory empty: the current working directory.
    JsonFile(std::string fileName, const JsonBounds& bounds, std::string directory, FileSystem& fs);

    // Reads the file and hands its text to read, which throws FileError for a
    // text it refuses. As LogFile::LoadBytes otherwise.
    FileLoadResult Load(const std::function<void(std::string_view)>& read);
    // Saves text when it is within the bounds (size, nesting, values); when it
    // is not, the file stays as it was and refusal is the error.
    FileSaveResult Save(const std::string& text, const std::u16string& refusal);

    // The last load found the file larger than its bound.
    bool tooLarge() const { return file_.RefusedAsTooLarge(); }
    const JsonBounds& bounds() const { return bounds_; }
    const LogFile& file() const { return file_; }

private:
    JsonBounds bounds_;
    LogFile file_;
};

} // namespace tallivant::common
