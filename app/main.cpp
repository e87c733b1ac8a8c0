/*
 * Starts the program. It parses the command line once before the toolkit exists, so that help,
 * version and passphrase changes work without a display. It then checks for a display, creates the
 * QApplication and parses again whatever the toolkit left. Last, it enters the data folder and
 * runs the application object. Status 2 marks a bad command line and 1 a failure to start.
 */
#include "app/CTallivantApp.h"
#include "app/DataFolder.h"
#include "app/logic/CommandLine.h"
#include "app/logic/ProtectionCommand.h"
#include "platform/ChartView.h"
#include "platform/MessageBoxes.h"
#include "platform/ShownProbe.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace tallivant::app;

namespace {
// QT_QPA_PLATFORM set to any value, such as offscreen or vnc, lets Qt run without X11 or Wayland,
// so it counts as a display. An empty value counts as unset.
bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

CommandLine parse(int argc, char** argv) {
    // argv[0] is the program's name and is skipped; an argc of 1 gives an empty list.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return ParseCommandLine(arguments);
}
} // namespace

int main(int argc, char** argv) {
    // Help and version answer without a display.
    const CommandLine asked = parse(argc, argv);
    if (asked.action == CommandLine::Action::Help) {
        std::fputs(UsageText("tallivant").c_str(), stdout);
        return 0;
    }
    if (asked.action == CommandLine::Action::Version) {
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    }
    // A change of the folder's passphrase is for scripts as much as for people:
    // it needs no display.
    if (asked.changesProtection) {
        // An error on a line that asked for a passphrase change is told here, because that path
        // never reaches the second parse.
        if (asked.action == CommandLine::Action::Error) {
            std::fprintf(stderr, "tallivant: %s\nTry 'tallivant --help'.\n", asked.error.c_str());
            return 2;
        }
        return RunProtectionCommand(asked, stdin, stdout, stderr);
    }
    if (!hasDisplay()) {
        std::fputs("Tallivant needs a graphical display and none was found (DISPLAY is not set); "
                   "run it on a desktop, or without one with QT_QPA_PLATFORM=vnc "
                   "(then connect a VNC viewer to port 5900) or under xvfb-run.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromStdU16String(MessageBoxes::applicationName()));
    QApplication::setDesktopFileName(QStringLiteral("tallivant"));
    ShownProbe::installIfAsked();
    ChartView::installAccessibility();

    // The toolkit has taken out the options it knows; the rest must be ours.
    const CommandLine line = parse(argc, argv);
    // Errors from the first parse are not used on this path, since it still held the toolkit's own
    // options. Only this parse's errors count.
    if (line.action == CommandLine::Action::Error) {
        std::fprintf(stderr, "tallivant: %s\nTry 'tallivant --help'.\n", line.error.c_str());
        return 2;
    }
    QString problem;
    // A folder that cannot be entered is reported both on stderr and in a message box.
    if (!DataFolder::enter(line, problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        MessageBoxes::show(nullptr, {problem.toStdU16String(), MessageBoxes::applicationName(),
                                     MessageIcon::Error, MessageButtons::Ok});
        return 1;
    }
    CTallivantApp app;
    app.InitInstance();
    return app.ExitCode();
}
