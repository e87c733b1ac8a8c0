/*
 * Reads a user-typed address the way an address bar would, and hands it to the desktop's default
 * handler only if Qt judges it valid.
 */
#include "platform/Browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace tallivant::platform {

void Browser::Open(const std::u16string& address) {
    const QUrl url = QUrl::fromUserInput(QString::fromStdU16String(address));
    if (url.isValid()) {
        QDesktopServices::openUrl(url);
    }
}

} // namespace tallivant::platform
