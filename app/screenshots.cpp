// Renders every page of the program to PNG files, for review and for the
// README. Usage: tallivant_screenshots <output folder> [scale] [dark]
#include "app/CTallivantDlg.h"
#include "app/PageRegistry.h"
#include "app/logic/FolderFiles.h"
#include "app/logic/FolderRecordCounts.h"
#include "calculators/CPayoffScheduleDialog.h"
#include "common/CImportPreviewDialog.h"
#include "common/logic/SettingsFile.h"
#include "core/LocalTime.h"
#include "disputes/logic/DisputeFile.h"
#include "monitor/CScoreHistoryDialog.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/logic/CreditorPlan.h"
#include "plan/logic/PlanCalendar.h"
#include "platform/ModalWindow.h"
#include "privacy/CPassphraseDialog.h"
#include "privacy/CPrivacyDialog.h"
#include "privacy/CRestoreDialog.h"
#include "progress/CProgressDialog.h"
#include "utilization/CUtilizationDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace tallivant::app;

namespace {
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

// A year of paying down three debts, a month apart, and the plan's course on
// from the last of them.
CProgressDialog* MakeSampleProgress() {
    const struct {
        const char16_t* name;
        std::int64_t from;
        std::int64_t step;
    } debts[] = {
        {u"Visa", 420000, -14000}, {u"Store card", 140000, -7000}, {u"Car loan", 900000, -13500}};
    BalanceHistory history;
    for (int month = 0; month < 12; ++month) {
        for (const auto& debt : debts) {
            history.entries.push_back({{2025, 6 + month > 12 ? month - 6 : 6 + month, 15},
                                       debt.name,
                                       u"",
                                       debt.from + debt.step * month + (month == 3 ? 25000 : 0),
                                       false,
                                       {}});
            if (6 + month > 12) {
                history.entries.back().date.year = 2026;
            }
        }
    }
    CreditorCollection log;
    for (const auto& debt : debts) {
        log.push_back(
            {debt.name, u"", u"", static_cast<std::uint32_t>((debt.from + debt.step * 11) / 100)});
    }
    PlanSettings plan(90000, {{u"Visa", u"", 2199, 10000},
                              {u"Store card", u"", 2599, 4000},
                              {u"Car loan", u"", 699, 30000}});
    return new CProgressDialog(history, ProjectPlan(log, plan, CalendarDate{2026, 5, 20}));
}

// Shows a window, lets it lay itself out and paint, and saves it as a picture.
bool SaveShown(QWidget& window, const QString& file) {
    window.show();
    QApplication::processEvents();
    const bool saved = window.grab().save(file);
    window.hide();
    return saved;
}

// The Progress window, each creditor shown, in the palette given.
bool SaveProgressWindow(const QString& file, const QPalette& palette) {
    QApplication::setPalette(palette);
    std::unique_ptr<CProgressDialog> window(MakeSampleProgress());
    window->Create();
    window->eachCreditorBox()->setChecked(true);
    return SaveShown(*window, file);
}

// A few disputes to show in the tracker, in a folder of their own so that no
// log of the user's is read.
void WriteSampleDisputes(const QString& folder) {
    DisputeRecord late;
    late.recipient = u"Experian";
    late.creditor = u"Store Card";
    late.accountNumber = u"4111-2222";
    late.kind = DisputeKind::LatePayment;
    late.reason = u"I was never late on this card";
    late.dateSent = CalendarDate{2026, 1, 5};
    late.status = DisputeStatus::Sent;
    late.firstDelinquency = CalendarDate{2019, 3, 1};
    DisputeRecord collection;
    collection.recipient = u"Equifax";
    collection.creditor = u"Acme Collections";
    collection.accountNumber = u"C-99031";
    collection.kind = DisputeKind::Collection;
    collection.reason = u"Paid in full in 2016";
    collection.status = DisputeStatus::Draft;
    collection.firstDelinquency = CalendarDate{2016, 2, 29};
    DisputeLog log{{late, collection}, {}};
    DisputeFile(folder.toStdString()).Save(log);
}

// A year and a half of readings from three bureaus, for the chart window.
std::vector<BureauSeries> SampleHistory() {
    const struct {
        std::int32_t bureau;
        int month;
        std::int32_t score;
    } readings[] = {{0, 1, 612}, {0, 4, 640},  {0, 8, 655},  {0, 13, 690}, {0, 17, 702},
                    {1, 2, 598}, {1, 6, 630},  {1, 11, 668}, {1, 16, 681}, {2, 3, 645},
                    {2, 9, 661}, {2, 14, 675}, {2, 18, 728}};
    std::vector<BureauSeries> history;
    for (const auto& reading : readings) {
        if (history.empty() || history.back().bureau != reading.bureau) {
            history.push_back({reading.bureau, {}});
        }
        DateTime date;
        date.year = static_cast<std::uint16_t>(2025 + (reading.month - 1) / 12);
        date.month = static_cast<std::uint16_t>((reading.month - 1) % 12 + 1);
        date.day = 15;
        const std::int32_t before =
            history.back().points.empty() ? reading.score : history.back().points.back().score;
        history.back().points.push_back(
            {TimeValueOfDate(date), date, reading.score, reading.score - before, u""});
    }
    return history;
}

// The score chart window with a goal, in the palette given.
bool SaveChartWindow(const QString& file, const QPalette& palette) {
    QTemporaryDir settings;
    QFile goal(settings.filePath(QStringLiteral("settings.json")));
    if (!goal.open(QIODevice::WriteOnly) || goal.write("{\"goalScore\": 720}\n") < 0) {
        return false;
    }
    goal.close();
    QApplication::setPalette(palette);
    SettingsFile kept(settings.path().toStdString());
    if (!kept.Load().loaded) {
        return false;
    }
    CScoreHistoryDialog window(SampleHistory(), kept);
    window.Create();
    return SaveShown(window, file);
}

// The plan window over three debts with their terms typed, in a folder of its
// own so that no plan of the user's is read; larger by grown, or, with
// smallest, in its window made as small as it goes, scrolled.
bool SavePlanWindow(const QString& file, const QSize& grown, bool smallest = false) {
    QTemporaryDir folder;
    const CreditorCollection log = {{u"Visa", u"4000-1", u"", 2400},
                                    {u"Store card", u"77", u"", 650},
                                    {u"Car loan", u"C-12", u"", 9000}};
    PlanSettings settings(60000, {{u"Visa", u"4000-1", 2299, 7500},
                                  {u"Store card", u"77", 2650, 2500},
                                  {u"Car loan", u"C-12", 690, 21000}});
    settings.creditors[0].limitCents = 500000;
    settings.firstMonth = CalendarMonth(2027, 1);
    settings.extraPayments = {{CalendarMonth(2027, 4), 50000, false}};
    CreditorPlan plan(folder.path().toStdString());
    if (!plan.Save(settings).saved) {
        return false;
    }
    CDebtPlanDialog window(log, plan);
    window.Create();
    if (smallest) {
        const std::unique_ptr<ModalWindow> frame = window.frameModal(nullptr);
        frame->resize(frame->minimumSize());
        const bool saved = SaveShown(*frame, file);
        // The dialog is handed back before its window goes, as a modal run does.
        window.hide();
        window.setParent(nullptr);
        return saved;
    }
    if (grown.isValid()) {
        window.resize(window.size() + grown);
    }
    return SaveShown(window, file);
}

// The debt page's schedule of a small card.
bool SaveScheduleWindow(const QString& file) {
    DebtPayoffCalculator calculator;
    calculator.ValidateInputs(100, 18, 1000, 0);
    calculator.ComputePayoff();
    CPayoffScheduleDialog window(calculator.Schedule());
    window.Create();
    return SaveShown(window, file);
}

// An import of four rows: two to add, one the log holds, one refused.
bool SaveImportPreview(const QString& file) {
    static const std::vector<ReportListModel::Row> added = {
        {u"Visa", u"4000-1", u"", u"$2,400.00"}, {u"Store card", u"77", u"", u"$650.00"}};
    CImportPreviewDialog::Preview preview;
    preview.caption = u"Import Creditors";
    preview.headings = {u"Name", u"Account number", u"Address", u"Amount owed"};
    preview.addedCount = added.size();
    preview.addedText = [](int row, int column) {
        return added[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    preview.duplicates = {{u"Car loan", u"C-12", u"", u"$9,000.00"}};
    preview.refused.push_back({5, u"The amount owed is not a number."});
    CImportPreviewDialog window(preview);
    window.Create();
    return SaveShown(window, file);
}

// A dark palette as a desktop's dark theme gives one.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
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
    for (const PageDescriptor& page : Pages()) {
        host.SwitchPage(page.id);
        QApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("%1-%2.png")
                                              .arg(static_cast<int>(page.id))
                                              .arg(QString::fromLatin1(page.screenshot)));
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
    QTemporaryDir samples;
    WriteSampleDisputes(samples.path());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(samples.path());
    host.OpenDisputeTracker();
    // As on a laptop's screen: the offscreen one is smaller than any, and the
    // window would open scrolled to fit it.
    host.disputeTracker()->resize(960, 420);
    QApplication::processEvents();
    const QString tracker = out.filePath(QStringLiteral("10-dispute-tracker.png"));
    const bool trackerSaved = host.disputeTracker()->grab().save(tracker);
    QDir::setCurrent(previous);
    if (!trackerSaved) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(tracker));
        return 1;
    }
    const QPalette light = QApplication::palette();
    if (!SaveChartWindow(out.filePath(QStringLiteral("4a-score-history.png")), light) ||
        !SaveChartWindow(out.filePath(QStringLiteral("4a-score-history-dark.png")),
                         DarkPalette())) {
        std::fputs("cannot write the score history window\n", stderr);
        return 1;
    }
    // The windows below in the palette the run was asked for.
    QApplication::setPalette(light);
    if (!SavePlanWindow(out.filePath(QStringLiteral("7a-debt-plan.png")), QSize()) ||
        !SavePlanWindow(out.filePath(QStringLiteral("7a-debt-plan-larger.png")), QSize(240, 160)) ||
        !SavePlanWindow(out.filePath(QStringLiteral("7a-debt-plan-smallest.png")), QSize(), true) ||
        !SaveScheduleWindow(out.filePath(QStringLiteral("2a-payoff-schedule.png"))) ||
        !SaveImportPreview(out.filePath(QStringLiteral("7b-import-preview.png")))) {
        std::fputs("cannot write the plan, schedule or import preview window\n", stderr);
        return 1;
    }
    if (!SaveProgressWindow(out.filePath(QStringLiteral("7b-progress.png")), light) ||
        !SaveProgressWindow(out.filePath(QStringLiteral("7b-progress-dark.png")), DarkPalette())) {
        std::fputs("cannot write the progress window\n", stderr);
        return 1;
    }
    CPrivacyDialog privacy({}, FolderFileNames(), CountFolderRecords);
    // The backups of the sample disputes' folder.
    FolderBackups sampleBackups(samples.path().toStdString(), FolderFileNames());
    sampleBackups.Make(BackupReason::FirstChangeOfDay);
    CRestoreDialog restore(sampleBackups, CountFolderRecords);
    CPassphraseDialog newPassphrase(CPassphraseDialog::Kind::New);
    CPassphraseDialog startPassphrase(CPassphraseDialog::Kind::Open);
    startPassphrase.refuse(QStringLiteral("That is not the passphrase of this folder. Try again."));
    for (const auto& [window, name] : {std::pair<QWidget*, const char*>{&privacy, "9a-privacy.png"},
                                       {&newPassphrase, "9b-new-passphrase.png"},
                                       {&restore, "9c-restore.png"},
                                       {&startPassphrase, "0-start-passphrase.png"}}) {
        window->show();
        QApplication::processEvents();
        if (!window->grab().save(out.filePath(QString::fromLatin1(name)))) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
