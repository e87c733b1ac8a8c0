#pragma once

#include "common/CImportPreviewDialog.h"
#include "common/ExportFile.h"
#include "common/ImportFile.h"
#include "common/logic/ImportSummary.h"
#include "common/logic/LogDescription.h"
#include "common/logic/LogTable.h"
#include "core/Namespaces.h"
#include "platform/MessageBoxes.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Export... and Import... of a log, the same steps for every log: a page
// calls them with its table (Export) or its description (Import). File is the log's file (a
// RecordFile, or any with its Record, Collection, kMaxEntries, Bytes and WithinBounds), whose
// bounds an import must keep.

class QWidget;

namespace tallivant::common {

// Offers to write csv, the log's records as the list shows them.
template <class Record>
void ExportLog(QWidget* page, const LogTable<Record>& table, std::string csv) {
    ExportFile(page,
               ExportRequest{u"Export " + table.recordsName, table.exportFileName, std::move(csv)});
}

// Whether a log of `log` can take the rows `added`; says why not when it cannot.
template <class File>
bool ImportFits(QWidget* page, const typename File::Collection& log,
                const typename File::Collection& added) {
    if (const auto tooLarge = ImportTooLargeText(log.size(), added.size(), File::kMaxEntries)) {
        MessageBoxes::framework(page, *tooLarge);
        return false;
    }
    // Checked on the bytes the save would write, so the log is never made into
    // a file the next start would set aside.
    if (!File::WithinBounds(File::Bytes(log, added))) {
        MessageBoxes::framework(page, ImportTooDenseText(added.size()));
        return false;
    }
    return true;
}

// What the preview shows of an import: the imported columns of the rows to
// add (read where they are) and of the rows the log holds already.
template <class Record>
CImportPreviewDialog::Preview ImportPreview(const LogTable<Record>& table,
                                            const CsvImport<Record>& imported) {
    const std::vector<std::size_t> columns = ImportedColumns(table);
    std::vector<std::u16string> headings;
    for (std::size_t column : columns) {
        headings.push_back(table.columns[column].heading);
    }
    std::vector<ReportListModel::Row> duplicates;
    duplicates.reserve(imported.duplicates.size());
    for (const Record& record : imported.duplicates) {
        ReportListModel::Row& row = duplicates.emplace_back();
        for (std::size_t column : columns) {
            row.push_back(table.columns[column].text(record));
        }
    }
    const std::vector<Record>& accepted = imported.accepted;
    return CImportPreviewDialog::Preview{
        u"Import " + table.recordsName,
        std::move(headings),
        accepted.size(),
        [&accepted, &table, columns](int row, int column) {
            return table.columns[columns[static_cast<std::size_t>(column)]].text(
                accepted[static_cast<std::size_t>(row)]);
        },
        imported.refused,
        std::move(duplicates),
        imported.slashDates};
}

// Asks for a table, reads it, shows what it would add and, on OK, appends
// the rows to add (with the duplicates the user ticked) to the log, then
// calls added, which shows and saves the log as after an Add. Nothing is
// added when any step is refused.
template <class File>
void ImportIntoLog(QWidget* page, const LogDescription<typename File::Record>& description,
                   typename File::Collection& log, const std::function<void()>& added) {
    using Record = typename File::Record;
    const LogTable<Record>& table = description.table;
    const std::optional<std::string> text = ImportFile(page, u"Import " + table.recordsName);
    if (!text) {
        return;
    }
    CsvImport<Record> imported = description.importCsv(*text, SlashOrder::DayMonth);
    if (imported.error) {
        MessageBoxes::framework(page, *imported.error);
        return;
    }
    description.setAsideDuplicates(imported, log);
    if (!ImportFits<File>(page, log, imported.accepted)) {
        return;
    }
    // Read again in the order the user picks for dates with slashes.
    const auto reread = [&](SlashOrder order) {
        imported = description.importCsv(*text, order);
        description.setAsideDuplicates(imported, log);
        return ImportPreview(table, imported);
    };
    CImportPreviewDialog preview(ImportPreview(table, imported), reread);
    if (preview.DoModal(page) != IDOK) {
        return;
    }
    for (int ticked : preview.tickedDuplicates()) {
        imported.accepted.push_back(
            std::move(imported.duplicates[static_cast<std::size_t>(ticked)]));
    }
    // Ticked rows, or another order of the dates, may have made the import larger.
    if (imported.accepted.empty() || !ImportFits<File>(page, log, imported.accepted) ||
        !BackedUpBeforeImport(page)) {
        return;
    }
    log.insert(log.end(), std::make_move_iterator(imported.accepted.begin()),
               std::make_move_iterator(imported.accepted.end()));
    added();
}

} // namespace tallivant::common
