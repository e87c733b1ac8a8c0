#pragma once

#include "core/Namespaces.h"
#include "platform/Dialog.h"

#include <QFont>

#include <optional>
#include <string>

namespace tallivant::common {

class CDialogObserver;

// The size of a page's heading, from the menu's title to a calculator's.
inline constexpr int kPageHeadingPoints = 14;

// What every page of the host has in common: the pointer back to the host, the
// Back button that returns to the menu, Enter and Escape that do nothing, and a
// heading font of the page's own.
class ChildPage : public Dialog {
    Q_OBJECT
public:
    explicit ChildPage(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    // Set by the host before it creates the page; never null while the page exists.
    CDialogObserver* observer = nullptr;

    // The name of the file whose latest save failed, so that changes exist only
    // in memory; empty when everything the page holds is on disk. The host asks
    // before it closes while any page answers a name.
    virtual std::u16string unsavedFile() const;
    // Tries the failed save once more (reporting a failure as any save does);
    // true when everything is now on disk.
    virtual bool SaveAgain();

protected:
    // Binds Enter and Escape to the empty handler and, where the page has one,
    // the Back button to OnBack.
    void bindStandardCommands(int backId = -1);
    virtual void OnBack();
    void OnNothing() {}

    // Makes the page's heading font (once) at the given size and sets it on each
    // control before any text is set on it.
    const QFont& MakeHeadingFont(int points = kPageHeadingPoints);

private:
    std::optional<QFont> headingFont_;
};

} // namespace tallivant::common
