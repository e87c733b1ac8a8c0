#pragma once

#include "core/Namespaces.h"

#include <QSize>

// What every window that grows shares, whether a dialog template or Qt
// layouts place its controls: it may be made as small as a small laptop's
// screen allows, scrolling what does not fit, opens no larger than the screen
// it is on, and opens at the size the user last gave a window of its caption
// in this run.

class QDialog;
class QLayout;
class QScrollArea;
class QWidget;

namespace tallivant::platform {

// The least a window that grows may be made: it fits a small laptop's screen
// (1366 x 720 free, or 1280 x 700 at twice the density) with its frame.
inline constexpr QSize kLeastWindow(640, 440);

// The room a window may take on the screen it opens on, its frame left out.
QSize RoomOnScreen(const QWidget* parent);

// The size a window opens at: the one last given a window of its caption,
// else made; never larger than the screen nor smaller than its least size.
QSize OpeningSize(const QWidget& window, QSize made, const QWidget* parent);

// Keeps the sizes the user gives the window once it shows, by its caption.
void RememberGivenSizes(QWidget& window);

// Whatever takes the focus inside content is scrolled into view: the whole
// control (content's child that holds it), else as much of it as fits.
void BringFocusIntoView(QScrollArea& scroll, QWidget& content);

// Lays a window out by Qt layouts so that it fits a small screen: content
// scrolls when the window is made smaller than it, below (the buttons that
// close it, or null) stays in view under it. The window opens at the size its
// layouts ask, or made where that is larger, by the rules above.
void FitLaidOutWindow(QDialog& window, QLayout* content, QLayout* below, QSize made = {});

} // namespace tallivant::platform
