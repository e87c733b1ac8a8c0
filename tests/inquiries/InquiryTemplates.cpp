/*
 * Builds the two dialog templates of the inquiries log: the page holding the report list with its
 * two rows of log buttons, and the popup entry dialog for a single inquiry. Each function builds
 * its template once, in a function-local static, and returns a reference to it, so every caller
 * shares the same object for the life of the program.
 */
#include "tests/inquiries/InquiryTemplates.h"

#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

namespace tallivant::inquiries {

using namespace test_support;

using namespace ControlFlag;
using namespace Rows;

const DialogTemplate& InquiryPageTemplate() {
    // Initialised on the first call only; C++ guarantees a function-local static is built once,
    // even when first reached from several threads, so the returned reference stays valid
    // afterwards.
    static const DialogTemplate page =
        ChildPageTemplate(190,
                          {Button(InquiryId::Back, u"Back", {260, 220, 60, 20}),
                           Report(InquiryId::List, {15, 25, 300, 150}, Border | TabStop),
                           Button(InquiryId::Add, u"Add", {15, 190, 60, 18}),
                           Button(InquiryId::Edit, u"Edit", {95, 190, 60, 18}),
                           Button(InquiryId::Delete, u"Delete", {175, 190, 60, 18}),
                           Button(InquiryId::Print, u"Print...", {255, 190, 60, 18}),
                           Button(InquiryId::Export, u"Export...", {15, 221, 60, 18}),
                           Button(InquiryId::Import, u"Import...", {95, 221, 60, 18})},
                          u"MS Shell Dlg");
    return page;
}

const DialogTemplate& InquiryEntryTemplate() {
    // Unlike the page, this template gives its caption, popup style and font size directly rather
    // than through ChildPageTemplate. Bureau and Kind are drop-downs, and nothing here lists their
    // choices.
    static const DialogTemplate entry{
        191,
        250,
        120,
        u"Inquiry",
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {Button(InquiryId::OK, u"OK", {50, 95, 60, 18}, TabStop | DefaultButton),
         Button(InquiryId::Cancel, u"Cancel", {140, 95, 60, 18}),
         Rows::DatePicker(InquiryId::Date, {60, 10, 70, 13}, TabStop),
         Edit(InquiryId::Lender, {60, 30, 120, 12}, Border | TabStop | AutoHScroll),
         DropDown(InquiryId::Bureau, {60, 50, 70, 14}, TabStop | VScroll),
         DropDown(InquiryId::Kind, {140, 50, 50, 14}, TabStop | VScroll),
         Edit(InquiryId::Note, {60, 70, 180, 12}, Border | TabStop | AutoHScroll)}};
    return entry;
}

} // namespace tallivant::inquiries
