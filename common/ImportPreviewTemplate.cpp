/*
 * Lays out the import preview as a popup with the log's caption. From top to bottom it has a
 * summary line, the date-order text beside its drop-down, and three labelled report lists for the
 * rows to add, the duplicates and the refused rows. OK and Cancel sit at the bottom right.
 */
#include "common/ImportPreviewTemplate.h"

#include "platform/logic/ControlRows.h"

namespace tallivant::common {

using namespace ControlFlag;

DialogTemplate ImportPreviewTemplate(const std::u16string& caption) {
    // 210 is the template's id. The summary and date-order texts start empty for the dialog to
    // fill. Only the "Rows to add:" label has no id, so nothing can reach it later.
    return DialogTemplate{
        210,
        330,
        310,
        caption,
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Text(ImportPreviewId::Summary, u"", {7, 7, 316, 18}),
            // The order of dates with slashes: said, or asked when the table
            // leaves it open; hidden for a table without such dates.
            Rows::Text(ImportPreviewId::DateOrderText, u"", {7, 29, 226, 10}),
            Rows::DropDown(ImportPreviewId::DateOrder, {238, 27, 85, 60}, TabStop),
            Rows::Label(u"Rows to add:", {7, 43, 150, 10}),
            Rows::Report(ImportPreviewId::Added, {7, 54, 316, 95},
                         TabStop | Border | SingleSelection | ShowSelectionAlways),
            Rows::Text(ImportPreviewId::DuplicatesLabel,
                       u"Rows already in the log (tick to add them too):", {7, 155, 250, 10}),
            Rows::Report(ImportPreviewId::Duplicates, {7, 166, 316, 50},
                         TabStop | Border | SingleSelection | ShowSelectionAlways),
            Rows::Text(ImportPreviewId::RefusedLabel, u"Rows refused:", {7, 222, 150, 10}),
            Rows::Report(ImportPreviewId::Refused, {7, 233, 316, 46},
                         TabStop | Border | SingleSelection | ShowSelectionAlways),
            Rows::Button(ImportPreviewId::Ok, u"OK", {198, 286, 60, 18}, TabStop | DefaultButton),
            Rows::Button(ImportPreviewId::Cancel, u"Cancel", {263, 286, 60, 18}),
        },
    };
}

} // namespace tallivant::common
