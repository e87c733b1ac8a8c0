#include "monitor/CredMonTemplate.h"

#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

using namespace ControlFlag;
using namespace Rows;

const DialogTemplate& CredMonTemplate() {
    static const DialogTemplate dialog =
        ChildPageTemplate(148,
                          {
                              Button(CredMonId::Back, u"Back", {260, 220, 60, 20}),
                              // Several rows can be selected; Edit and Delete act on the row
                              // selected last.
                              Report(CredMonId::ScoreList, {15, 25, 300, 150}, Border | TabStop),
                              Label(u"Bureau", {20, 5, 30, 12}, AlignRight | CenterVertically),
                              DropDown(CredMonId::BureauFilter, {60, 5, 60, 15}, TabStop | VScroll),
                              Button(CredMonId::Add, u"Add", {15, 190, 60, 18}),
                              Button(CredMonId::Edit, u"Edit", {95, 190, 60, 18}),
                              Button(CredMonId::Delete, u"Delete", {175, 190, 60, 18}),
                              Button(CredMonId::Print, u"Print...", {255, 190, 60, 18}),
                              // Beyond the log itself, in the free space left of Back and
                              // after the log's own controls in tab order.
                              Button(CredMonId::Chart, u"Chart...", {15, 221, 60, 18}),
                              Button(CredMonId::Export, u"Export...", {95, 221, 60, 18}),
                              Button(CredMonId::Import, u"Import...", {175, 221, 60, 18}),
                              // In the gap between the list and its buttons.
                              Text(CredMonId::LastChecked, u"", {15, 177, 300, 11}),
                              // Right of the filter above the list, last in tab order.
                              Button(CredMonId::Undo, u"Undo", {200, 5, 55, 15}),
                              Button(CredMonId::Redo, u"Redo", {260, 5, 55, 15}),
                          },
                          u"MS Shell Dlg");
    return dialog;
}
