#pragma once

#include "common/logic/CsvColumns.h"
#include "platform/Dialog.h"
#include "platform/ReportListModel.h"

#include <string>
#include <vector>

// What an import would add to a log and which rows of the table it refuses,
// and why. OK takes the rows; it is not offered when no row can be taken.
class CImportPreviewDialog : public Dialog {
    Q_OBJECT
public:
    // The rows to add are not copied into the list: it asks addedText for
    // the cells it shows, which must stay valid while the dialog is open.
    struct Preview {
        std::u16string caption;
        std::vector<std::u16string> headings;
        std::size_t addedCount = 0;
        ReportListModel::CellText addedText;
        CsvRefusals refused;
    };

    explicit CImportPreviewDialog(Preview preview);

protected:
    void OnInitDialog() override;

private:
    Preview preview_;
};
