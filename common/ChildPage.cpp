#include "common/ChildPage.h"

#include "common/CDialogObserver.h"
#include "core/FontDescription.h"
#include "platform/FontMapper.h"

namespace tallivant::common {

namespace {
// Layouts are designed at 96 pixels per inch; the toolkit scales whole windows
// for denser screens, so the heading font is sized for the reference resolution.
constexpr int kReferencePixelsPerInch = 96;
} // namespace

ChildPage::ChildPage(const DialogTemplate& dialogTemplate, QWidget* parent)
    : Dialog(dialogTemplate, parent) {}

void ChildPage::bindStandardCommands(int backId) {
    on(IDOK, Notification::Clicked, &ChildPage::OnNothing);
    on(IDCANCEL, Notification::Clicked, &ChildPage::OnNothing);
    if (backId >= 0) {
        on(backId, Notification::Clicked, &ChildPage::OnBack);
    }
}

std::u16string ChildPage::unsavedFile() const {
    return {};
}

bool ChildPage::SaveAgain() {
    return true;
}

void ChildPage::OnBack() {
    if (observer != nullptr) {
        observer->SwitchPage(Page::Menu);
    }
}

const QFont& ChildPage::MakeHeadingFont(int points) {
    if (!headingFont_) {
        headingFont_ = FontMapper::toQFont(HeadingFont(points, kReferencePixelsPerInch));
    }
    return *headingFont_;
}

} // namespace tallivant::common
