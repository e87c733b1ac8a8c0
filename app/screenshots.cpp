// Renders every page of the program to PNG files, for review and for the
// README. Usage: tallivant_screenshots <output folder> [scale] [dark]
#include "app/CTallivantDlg.h"
#include "disputes/logic/DisputeFile.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTemporaryDir>

#include <cstdio>

namespace {
const char* const kNames[kPageCount] = {"0-menu",
                                        "1-credit-grade",
                                        "2-debt-payoff",
                                        "3-loan-affordability",
                                        "4-credit-monitor",
                                        "5-credit-bureaus",
                                        "6-credit-info",
                                        "7-creditor-log",
                                        "8-credit-disputes",
                                        "9-help"};

// A few disputes to show in the tracker, in a folder of their own so that no
// log of the user's is read.
void WriteSampleDisputes(const QString& folder) {
    DisputeRecord late;
    late.recipient = u"Experian";
    late.accountNumber = u"4111-2222";
    late.kind = DisputeKind::LatePayment;
    late.reason = u"I was never late on this card";
    late.dateSent = CalendarDate{2026, 1, 5};
    late.status = DisputeStatus::Sent;
    late.firstDelinquency = CalendarDate{2019, 3, 1};
    DisputeRecord collection;
    collection.recipient = u"Equifax";
    collection.accountNumber = u"C-99031";
    collection.kind = DisputeKind::Collection;
    collection.reason = u"Paid in full in 2016";
    collection.status = DisputeStatus::Draft;
    collection.firstDelinquency = CalendarDate{2016, 2, 29};
    DisputeLog log{{late, collection}, {}};
    DisputeFile(folder.toStdString()).Save(log);
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: tallivant_screenshots <output folder> [scale]\n", stderr);
        return 2;
    }
    if (argc > 2) {
        qputenv("QT_SCALE_FACTOR", argv[2]);
    }
    QApplication application(argc, argv);
    if (argc > 3 && QByteArray(argv[3]) == "dark") {
        QApplication::setPalette(DarkPalette());
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    CTallivantDlg host;
    host.OnInitDialog();
    host.show();
    for (int page = 0; page < kPageCount; ++page) {
        host.SwitchPage(static_cast<Page>(page));
        QApplication::processEvents();
        const QString file =
            out.filePath(QString::fromLatin1(kNames[page]) + QStringLiteral(".png"));
        if (!host.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    QTemporaryDir samples;
    WriteSampleDisputes(samples.path());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(samples.path());
    host.OpenDisputeTracker();
    QApplication::processEvents();
    const QString tracker = out.filePath(QStringLiteral("10-dispute-tracker.png"));
    const bool saved = host.disputeTracker()->grab().save(tracker);
    QDir::setCurrent(previous);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(tracker));
        return 1;
    }
    return 0;
}
