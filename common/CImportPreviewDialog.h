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
    struct Preview {
        std::u16string caption;
        std::vector<std::u16string> headings;
        std::vector<ReportListModel::Row> added;
        std::vector<CsvRefusal> refused;
    };

    explicit CImportPreviewDialog(Preview preview);

protected:
    void OnInitDialog() override;

private:
    Preview preview_;
};
