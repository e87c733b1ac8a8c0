#pragma once

#include "common/logic/CsvColumns.h"
#include "common/logic/CsvDate.h"
#include "core/Namespaces.h"
#include "platform/Dialog.h"
#include "platform/ReportListModel.h"

#include <functional>
#include <string>
#include <vector>

namespace tallivant::common {

// What an import would add to a log, which of its rows the log holds already
// (left out unless ticked), and which rows of the table it refuses, and why.
// When the table leaves the order of its dates with slashes open, the preview
// asks for it and reads the table again. OK takes the rows; it is not offered
// while no row would be taken.
class CImportPreviewDialog : public Dialog {
    Q_OBJECT
public:
    // The rows to add are not copied into the list: it asks addedText for
    // the cells it shows, which must stay valid while the dialog is open.
    struct Preview {
        std::u16string caption;
        std::vector<std::u16string> headings;
        // The rows to add are not copied: the list asks for the texts it shows.
        std::size_t addedCount = 0;
        ReportListModel::CellText addedText;
        CsvRefusals refused;
        // Rows equal to an entry of the log.
        std::vector<ReportListModel::Row> duplicates;
        SlashDates slashDates;
    };
    // The preview of the same table read with dates with slashes in the order
    // given.
    using Reread = std::function<Preview(SlashOrder)>;

    explicit CImportPreviewDialog(Preview preview, Reread reread = {});

    // The duplicates the user ticked, by their place in the preview's list.
    const std::vector<int>& tickedDuplicates() const { return ticked_; }

protected:
    void OnInitDialog() override;

private:
    void showDateOrder();
    void showRows();
    void OnDateOrder();
    void OnTicked();
    std::size_t rowsTaken() const;

    Preview preview_;
    Reread reread_;
    std::size_t addedCount_ = 0;
    std::size_t duplicateCount_ = 0;
    std::vector<int> ticked_;
};

} // namespace tallivant::common
