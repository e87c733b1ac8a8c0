#pragma once

#include "common/logic/LogTable.h"
#include "core/Namespaces.h"
#include "platform/Dialog.h"
#include "platform/ReportList.h"

namespace tallivant::common {

// Shows a log's columns in its list, empty: the headings, the widths shared
// out of the list's width as it is now, and the list's accessible name.
template <class Record>
void ShowLogColumns(Dialog& page, int listId, const LogTable<Record>& table) {
    ReportList& list = *page.itemAs<ReportList>(listId);
    list.setRows({});
    list.setColumns(ColumnHeadings(table), ColumnWidths(table, list.clientWidth()));
    page.setItemAccessibleName(listId, table.listName);
}

// Names each box of a log's entry dialog after its column: the labels come
// before the boxes in tab order, so no box takes its name from its label.
template <class Record> void NameEntryBoxes(Dialog& dialog, const LogTable<Record>& table) {
    for (const LogColumn<Record>& column : table.columns) {
        if (column.entryControl >= 0) {
            dialog.setItemAccessibleName(column.entryControl, column.heading);
        }
    }
}

} // namespace tallivant::common
