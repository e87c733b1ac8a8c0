#include "monitor/CredMonTemplate.h"

#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

namespace tallivant::monitor {

using namespace ControlFlag;

const DialogTemplate& CredMonTemplate() {
    static const DialogTemplate dialog = ChildPageTemplate(
        148,
        {
            Rows::Button(CredMonId::Back, u"Back", {260, 220, 60, 20}),
            // Several rows can be selected; Edit and Delete act on the row
            // selected last.
            Rows::Report(CredMonId::ScoreList, {15, 25, 300, 150}, Border | TabStop),
            Rows::Label(u"Bureau", {20, 5, 30, 12}, AlignRight | CenterVertically),
            Rows::DropDown(CredMonId::BureauFilter, {60, 5, 60, 15}, TabStop | VScroll),
            Rows::Button(CredMonId::Add, u"Add", {15, 190, 60, 18}),
            Rows::Button(CredMonId::Edit, u"Edit", {95, 190, 60, 18}),
            Rows::Button(CredMonId::Delete, u"Delete", {175, 190, 60, 18}),
            Rows::Button(CredMonId::Print, u"Print...", {255, 190, 60, 18}),
            // Beyond the log itself, in the free space left of Back and
            // after the log's own controls in tab order.
            Rows::Button(CredMonId::Chart, u"Chart...", {15, 221, 60, 18}),
            Rows::Button(CredMonId::Export, u"Export...", {95, 221, 60, 18}),
            Rows::Button(CredMonId::Import, u"Import...", {175, 221, 60, 18}),
            // In the gap between the list and its buttons.
            Rows::Text(CredMonId::LastChecked, u"", {15, 177, 300, 11}),
            // Right of the filter above the list, last in tab order.
            Rows::Button(CredMonId::Undo, u"Undo", {200, 5, 55, 15}),
            Rows::Button(CredMonId::Redo, u"Redo", {260, 5, 55, 15}),
        },
        u"MS Shell Dlg");
    return dialog;
}

} // namespace tallivant::monitor
