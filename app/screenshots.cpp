// Renders every page of the program to PNG files, for review and for the
// README. Usage: tallivant_screenshots <output folder> [scale]
#include "app/CTallivantDlg.h"
#include "creditors/CUtilizationDialog.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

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

// The utilization window over a small log: one card over its limit, one
// between 30 % and 50 %, one under 10 %, a loan with no limit.
Utilization SampleUtilization() {
    const CreditorCollection log = {{u"Visa", u"", u"", 1200},
                                    {u"Store card", u"", u"", 1400},
                                    {u"Car loan", u"", u"", 9000},
                                    {u"Travel card", u"", u"", 300}};
    PlanSettings settings;
    for (const auto& [name, limit] : {std::pair{u"Visa", 100000}, std::pair{u"Store card", 400000},
                                      std::pair{u"Travel card", 500000}}) {
        settings.creditors.emplace_back(name, u"", 0, 0).limitCents = limit;
    }
    return UtilizationOf(log, settings);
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
    CUtilizationDialog utilization(SampleUtilization());
    utilization.Create();
    utilization.show();
    QApplication::processEvents();
    const QString file = out.filePath(QStringLiteral("7-creditor-log-utilization.png"));
    if (!utilization.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
