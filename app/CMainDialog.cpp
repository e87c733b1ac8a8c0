#include "app/CMainDialog.h"

#include "app/MainTemplate.h"
#include "common/CDialogObserver.h"

namespace tallivant::app {

CMainDialog::CMainDialog(std::span<const PageDescriptor> pages, QWidget* parent)
    : ChildPage(MainTemplate(pages), parent), pages_(pages) {}

void CMainDialog::OnInitDialog() {
    bindStandardCommands();
    for (const PageDescriptor& tool : pages_) {
        if (tool.menu.onMenu()) {
            on(tool.menu.button, Notification::Clicked,
               [this, page = tool.id](int) { observer->SwitchPage(page); });
        }
    }

    // The captions are set in page order.
    const QFont& heading = MakeHeadingFont();
    for (const PageDescriptor& tool : pages_) {
        if (!tool.menu.onMenu()) {
            continue;
        }
        setItemFont(tool.menu.caption, heading);
        setItemText(tool.menu.caption, tool.name);
        // The picture carries its words only as an image: the button is named
        // by its caption.
        setItemAccessibleName(tool.menu.button, tool.name);
    }
}

} // namespace tallivant::app
