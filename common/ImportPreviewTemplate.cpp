#include "common/ImportPreviewTemplate.h"

#include "core/ControlRows.h"

using namespace ControlFlag;

DialogTemplate ImportPreviewTemplate(const std::u16string& caption) {
    return DialogTemplate{
        210,
        330,
        250,
        caption,
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Text(ImportPreviewId::Summary, u"", {7, 7, 316, 10}),
            Rows::Label(u"Rows to add:", {7, 21, 150, 10}),
            Rows::Report(ImportPreviewId::Added, {7, 32, 316, 105},
                         TabStop | Border | SingleSelection | ShowSelectionAlways),
            Rows::Label(u"Rows refused:", {7, 143, 150, 10}),
            Rows::Report(ImportPreviewId::Refused, {7, 154, 316, 64},
                         TabStop | Border | SingleSelection | ShowSelectionAlways),
            Rows::Button(ImportPreviewId::Ok, u"OK", {198, 226, 60, 18}, TabStop | DefaultButton),
            Rows::Button(ImportPreviewId::Cancel, u"Cancel", {263, 226, 60, 18}),
        },
    };
}
