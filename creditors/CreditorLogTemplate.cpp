#include "creditors/CreditorLogTemplate.h"

#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

namespace tallivant::creditors {

using namespace ControlFlag;

const DialogTemplate& CreditorLogTemplate() {
    static const DialogTemplate dialog = ChildPageTemplate(
        170,
        {
            Rows::Button(CreditorLogId::Back, u"Back", {260, 220, 60, 20}),
            Rows::Report(CreditorLogId::List, {15, 25, 300, 150}, Border | TabStop),
            Rows::Button(CreditorLogId::Add, u"Add", {15, 195, 60, 18}),
            Rows::Button(CreditorLogId::Edit, u"Edit", {95, 195, 60, 18}),
            Rows::Button(CreditorLogId::Delete, u"Delete", {175, 195, 60, 18}),
            Rows::Edit(CreditorLogId::Total, {248, 177, 65, 14}, ReadOnly | Border | AutoHScroll),
            Rows::Label(u"Total:", {227, 179, 20, 11}),
            Rows::Text(CreditorLogId::Heading,
                       u"Use this tool to record and maintain information about your creditors.",
                       {35, 0, 260, 25}, AlignCenter),
            Rows::Button(CreditorLogId::Print, u"Print...", {254, 194, 60, 18}),
            // Beyond the log itself, in the free space left of Back and after the log's own
            // controls in tab order.
            Rows::Button(CreditorLogId::Export, u"Export...", {15, 221, 60, 18}),
            Rows::Button(CreditorLogId::Import, u"Import...", {95, 221, 60, 18}),
            Rows::Button(CreditorLogId::Plan, u"Plan...", {175, 221, 60, 18}),
            // In the gap under the list, left of the total, and last in tab order.
            Rows::Button(CreditorLogId::Utilization, u"Utilization...", {15, 177, 70, 15}),
            // Beside it in the same gap, after it in tab order.
            Rows::Button(CreditorLogId::Progress, u"Progress...", {90, 177, 60, 15}),
            // On in the same gap, short of the total's label, last in tab order.
            Rows::Button(CreditorLogId::Undo, u"Undo", {155, 177, 32, 15}),
            Rows::Button(CreditorLogId::Redo, u"Redo", {190, 177, 32, 15}),
        },
        u"MS Shell Dlg");
    return dialog;
}

} // namespace tallivant::creditors
