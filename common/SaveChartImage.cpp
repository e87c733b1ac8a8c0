/*
 * Asks for a save path, passes it through ChartView::imagePath, has the caller draw bytes for that
 * path, and writes them as an export file. A cancelled chooser returns with nothing done. Empty
 * bytes are reported as an out-of-memory error naming the file, and nothing is written.
 */
#include "common/SaveChartImage.h"

#include "common/ExportFile.h"
#include "core/FileError.h"
#include "core/TextConversion.h"
#include "platform/ChartView.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"

#include <optional>

namespace tallivant::common {

void SaveChartImage(QWidget* parent, std::u16string_view suggestedName,
                    const std::function<std::string(const std::u16string& path)>& bytesFor) {
    const std::optional<std::u16string> chosen = FileChooser::choose(
        parent,
        FileChooser::Request{true, u"Save Image", std::u16string(suggestedName),
                             u"PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)"});
    if (!chosen) {
        return;
    }
    // bytesFor gets this adjusted path, so the picture is drawn for the file actually written.
    const std::u16string path = ChartView::imagePath(*chosen);
    const std::string bytes = bytesFor(path);
    if (bytes.empty()) {
        // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
        // the name.
        const std::string name = Utf16ToUtf8(path.substr(path.find_last_of(u'/') + 1));
        MessageBoxes::framework(parent, FileError(FileError::Cause::OutOfMemory, name).Message());
        return;
    }
    WriteExportFile(parent, path, bytes);
}

} // namespace tallivant::common
