/*
 * Shows the dispute log in a sortable, filterable table and turns each user action into a change
 * to the log's records. rows_ maps every table row to an index in log_.records(), so every handler
 * goes through selectedDisputes or rows_ to reach a record. Add, Edit, Delete, Import, letters and
 * undo or redo all end in madeChange. madeChange refills the table, saves the file, signals
 * changed, hands the Change to the log for undo, and refreshes the Undo and Redo buttons. The rule
 * line and the Letter... tooltip follow the selection, and printing, CSV export and calendar
 * export read the same records.
 */
#include "disputes/CDisputeTrackerWindow.h"

#include "common/CDialogObserver.h"
#include "common/ExportFile.h"
#include "common/LogCsvFlow.h"
#include "common/PrintJob.h"
#include "common/ShowSaveResult.h"
#include "common/UndoKeys.h"
#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintLayout.h"
#include "common/logic/SettingsFile.h"
#include "core/PrintDevice.h"
#include "core/TextConversion.h"
#include "disputes/CDisputeEntryDialog.h"
#include "disputes/CDisputeLetterDialog.h"
#include "disputes/CYourDetailsDialog.h"
#include "disputes/DisputeDateText.h"
#include "disputes/logic/DisputeCalendar.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeCsv.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeLetter.h"
#include "disputes/logic/DisputeList.h"
#include "disputes/logic/DisputeTable.h"
#include "disputes/logic/DisputeTexts.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowFit.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tallivant::disputes {

namespace {
// Keys in the host's shared settings file for the sender shown on letters.
constexpr char kNameKey[] = "yourName";
constexpr char kAddressKey[] = "yourAddress";
constexpr char kTelephoneKey[] = "yourTelephone";

// A key that is missing gives an empty text, so a first letter has a blank sender rather than
// failing.
YourDetails YourDetailsOf(const SettingsFile& settings) {
    return {settings.text(kNameKey).value_or(u""), settings.text(kAddressKey).value_or(u""),
            settings.text(kTelephoneKey).value_or(u"")};
}

// A4 across inside a printer's margins, for a printer that does not tell.
const QSize kPaperAcross(kUsualPrintableDepth, kUsualPrintableWidth);

} // namespace

CDisputeTrackerWindow::CDisputeTrackerWindow(CDialogObserver& host, QWidget* parent, FileSystem& fs)
    : QDialog(parent, Qt::Window), host_(host), log_(DisputeLogDescription(), DisputeFile({}, fs)),
      today_(Today()), filter_(new QComboBox(this)), table_(new QTableWidget(this)),
      overdue_(new QLabel(this)), rule_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Dispute Tracker"));
    setSizeGripEnabled(true);

    // Index 0 means every status, and index i means kDisputeStatuses[i - 1]. shownStatus relies on
    // this order.
    filter_->addItem(QString::fromUtf16(kAllStatuses));
    for (DisputeStatus status : kDisputeStatuses) {
        filter_->addItem(Q(StatusText(status)));
    }
    auto* filterLabel = new QLabel(QStringLiteral("&Show:"), this);
    filterLabel->setBuddy(filter_);
    connect(filter_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });

    table_->setAccessibleName(QStringLiteral("Disputes"));
    table_->setColumnCount(static_cast<int>(kDisputeColumnCount));
    QStringList headings;
    for (const std::u16string& heading : DisputeHeadings()) {
        headings << Q(heading);
    }
    table_->setHorizontalHeaderLabels(headings);
    // Cells are never edited in place. Every change goes through the entry dialog so it can be
    // recorded for undo.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    // The filter catches Delete and Enter on the table, and its resizes to refit the last column.
    table_->installEventFilter(this);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CDisputeTrackerWindow::OnHeaderClicked);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &CDisputeTrackerWindow::ShowRule);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { OnEdit(); });

    overdue_->setWordWrap(true);
    rule_->setWordWrap(true);
    // Read out as text, and reachable by the keyboard for a screen reader.
    for (QLabel* line : {overdue_, rule_}) {
        line->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        line->setFocusPolicy(Qt::StrongFocus);
    }
    // A screen reader speaks each sentence itself, as its text names it.
    overdue_->setObjectName(QStringLiteral("OverdueSentence"));
    rule_->setObjectName(QStringLiteral("RuleSentence"));

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filter_);
    top->addStretch(1);

    auto* row = new QHBoxLayout;
    const auto addButtonTo = [&](QHBoxLayout* line, const QString& text, const QString& name,
                                 auto handler) {
        auto* button = new QPushButton(text, this);
        button->setAccessibleName(name);
        // Without auto-default, Return does not press whichever button last had focus. The event
        // filter keeps Return for editing.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        line->addWidget(button);
        // buttons_ is what button() searches by accessible name. showUndoState needs the names
        // Undo and Redo to be present.
        buttons_.push_back(button);
    };
    // Right of the filter, where the row has room; after the filter in tab order.
    addButtonTo(top, QStringLiteral("&Undo"), QStringLiteral("Undo"),
                &CDisputeTrackerWindow::OnUndo);
    addButtonTo(top, QStringLiteral("&Redo"), QStringLiteral("Redo"),
                &CDisputeTrackerWindow::OnRedo);
    const auto addButton = [&](const QString& text, const QString& name, auto handler) {
        addButtonTo(row, text, name, handler);
    };
    addButton(QStringLiteral("&Add..."), QStringLiteral("Add..."), &CDisputeTrackerWindow::OnAdd);
    addButton(QStringLiteral("&Edit..."), QStringLiteral("Edit..."),
              &CDisputeTrackerWindow::OnEdit);
    addButton(QStringLiteral("&Delete"), QStringLiteral("Delete"),
              &CDisputeTrackerWindow::OnDelete);
    addButton(QStringLiteral("&Print..."), QStringLiteral("Print..."),
              &CDisputeTrackerWindow::OnPrint);
    addButton(QStringLiteral("E&xport..."), QStringLiteral("Export..."),
              &CDisputeTrackerWindow::OnExport);
    addButton(QStringLiteral("&Import..."), QStringLiteral("Import..."),
              &CDisputeTrackerWindow::OnImport);
    addButton(QStringLiteral("Export &Calendar..."), QStringLiteral("Export Calendar..."),
              &CDisputeTrackerWindow::OnExportCalendar);
    addButton(QStringLiteral("&Letter..."), QStringLiteral("Letter..."),
              &CDisputeTrackerWindow::OnLetter);
    addButton(QStringLiteral("&Your details..."), QStringLiteral("Your details"),
              &CDisputeTrackerWindow::OnYourDetails);
    // The undo keys call the same handlers as the buttons.
    BindUndoKeys(
        *this, [this] { OnUndo(); }, [this] { OnRedo(); });
    row->addStretch(1);
    // close goes through done, so the Close button also asks about an unsaved file.
    addButton(QStringLiteral("Close"), QStringLiteral("Close"), &QDialog::close);

    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(overdue_);
    layout->addWidget(rule_);
    auto* advice = new QLabel(QString::fromUtf16(kNotLegalAdvice), this);
    advice->setWordWrap(true);
    layout->addWidget(advice);
    layout->addLayout(row);

    // A load error is shown, and the table is still filled from whatever records the log holds.
    if (const FileLoadResult loaded = log_.Load(); !loaded.error.empty()) {
        MessageBoxes::show(this, MessageRequest{loaded.error, MessageBoxes::applicationName(),
                                                MessageIcon::Error, MessageButtons::Ok});
    }
    Fill();
    showUndoState();
    // Made smaller than its controls need, the whole window scrolls.
    FitLaidOutWindow(
        *this, layout, nullptr,
        QSize(fontMetrics().averageCharWidth() * 160, fontMetrics().lineSpacing() * 30));
}

// The overdue sentence, the due cells and the sort can all depend on the date, so the table is
// rebuilt.
void CDisputeTrackerWindow::setToday(const CalendarDate& today) {
    today_ = today;
    Fill();
}

QPushButton* CDisputeTrackerWindow::button(const QString& accessibleName) const {
    for (QPushButton* each : buttons_) {
        if (each->accessibleName() == accessibleName) {
            return each;
        }
    }
    return nullptr;
}

// Every cell is recreated from the records. rows_ is replaced first, because selectedDisputes and
// printing read it.
void CDisputeTrackerWindow::Fill() {
    const std::optional<DisputeStatus> status = shownStatus();
    const DisputeCollection& disputes = log_.records();
    rows_ = ShownDisputes(disputes, status, sortColumn_, ascending_, today_);
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (std::size_t c = 0; c < kDisputeColumnCount; ++c) {
            auto* cell = new QTableWidgetItem(Q(DisputeCellText(disputes[rows_[r]], c, today_)));
            table_->setItem(static_cast<int>(r), static_cast<int>(c), cell);
        }
    }
    table_->horizontalHeader()->setSortIndicator(
        static_cast<int>(sortColumn_), ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    table_->resizeColumnsToContents();
    // The content width of the last column is kept so fitLastColumn never makes it narrower than
    // its text.
    lastColumnWidth_ = table_->horizontalHeader()->sectionSize(table_->columnCount() - 1);
    fitLastColumn();
    const std::u16string sentence = OverdueSentence(disputes, today_);
    overdue_->setText(Q(sentence));
    overdue_->setVisible(!sentence.empty());
    // Rebuilding rows can leave a selection pointing at other records, so the rule line is worked
    // out again.
    ShowRule();
}

std::optional<DisputeStatus> CDisputeTrackerWindow::shownStatus() const {
    const int chosen = filter_->currentIndex();
    return chosen > 0 ? std::optional(kDisputeStatuses[static_cast<std::size_t>(chosen - 1)])
                      : std::nullopt;
}

void CDisputeTrackerWindow::fitLastColumn() {
    QHeaderView* header = table_->horizontalHeader();
    const int last = header->count() - 1;
    int others = 0;
    for (int column = 0; column < last; ++column) {
        others += header->sectionSize(column);
    }
    // The last column takes whatever width is left in the viewport, but no less than its content.
    // With a viewport of 800, other columns of 650 and content of 100, it becomes 150.
    header->resizeSection(last, std::max(lastColumnWidth_, table_->viewport()->width() - others));
}

void CDisputeTrackerWindow::ShowRule() {
    const std::vector<std::size_t> selected = selectedDisputes();
    const DisputeCollection& disputes = log_.records();
    // Only one selected dispute gives a rule. None, or several, clear the line.
    std::u16string rule =
        selected.size() == 1 ? LeaveReportRule(disputes[selected.front()]) : std::u16string();
    if (selected.size() == 1) {
        const std::u16string window = ValidationWindowSentence(disputes[selected.front()], today_);
        // A space is put between the two sentences only when both have text. For example, an empty
        // rule and a window sentence W give just W.
        rule += (rule.empty() || window.empty() ? u"" : u" ") + window;
    }
    rule_->setText(Q(rule));
    rule_->setVisible(!rule.empty());
    ShowWhyNoLetter();
}

void CDisputeTrackerWindow::ShowWhyNoLetter() {
    std::vector<const DisputeRecord*> chosen;
    for (std::size_t index : selectedDisputes()) {
        chosen.push_back(&log_.records()[index]);
    }
    // An empty reason clears the tooltip, which means a letter can be written for the selection.
    const QString why = Q(WhyNoLetter(chosen));
    QPushButton* letter = button(QStringLiteral("Letter..."));
    if (letter != nullptr) {
        letter->setToolTip(why);
        letter->setAccessibleDescription(why);
    }
}

void CDisputeTrackerWindow::OnLetter() {
    // The pointers are for the check. The letter gets copies, so the dialog never holds the log's
    // records.
    std::vector<const DisputeRecord*> chosen;
    LetterInput letter;
    for (std::size_t index : selectedDisputes()) {
        chosen.push_back(&log_.records()[index]);
        letter.items.push_back(log_.records()[index]);
    }
    const std::u16string why = WhyNoLetter(chosen);
    if (!why.empty()) {
        MessageBoxes::show(
            this, MessageRequest{why, u"Letter", MessageIcon::Information, MessageButtons::Ok});
        return;
    }
    const SettingsFile& settings = host_.Settings();
    letter.sender = YourDetailsOf(settings);
    letter.date = today_;
    CDisputeLetterDialog dialog(std::move(letter), host_.Creditors(), today_, this);
    dialog.exec();
    // Runs whether or not anything was printed. append ignores an empty list, so nothing is logged
    // then.
    append(dialog.requestsToTrack(), Change::Kind::Add);
}

void CDisputeTrackerWindow::OnYourDetails() {
    // Only these two values change: what other windows keep in the same file
    // is saved with them as they left it.
    SettingsFile& settings = host_.Settings();
    // The dialog asks the settings file whether the three typed texts fit before it accepts them.
    CYourDetailsDialog dialog(YourDetailsOf(settings), this, [&settings](const YourDetails& typed) {
        return settings.fitsWithTexts({{kNameKey, typed.name},
                                       {kAddressKey, typed.address},
                                       {kTelephoneKey, typed.telephone}});
    });
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const YourDetails details = dialog.details();
    settings.setText(kNameKey, details.name);
    settings.setText(kAddressKey, details.address);
    settings.setText(kTelephoneKey, details.telephone);
    // The save result is reported to the user.
    ShowSaveResult(this, settings.Save(), MessageBoxes::applicationName());
}

std::vector<std::u16string> CDisputeTrackerWindow::creditorNames() const {
    std::vector<std::u16string> names;
    for (const CreditorContact& creditor : host_.Creditors()) {
        names.push_back(creditor.name);
    }
    return names;
}

void CDisputeTrackerWindow::OnHeaderClicked(int column) {
    const auto chosen = static_cast<std::size_t>(column);
    // A second click on the same column turns its order round.
    ascending_ = chosen == sortColumn_ ? !ascending_ : true;
    sortColumn_ = chosen;
    Fill();
}

// Table rows are sorted, then mapped through rows_. The result is record indices in the order the
// rows are shown, and rows past rows_ are skipped.
std::vector<std::size_t> CDisputeTrackerWindow::selectedDisputes() const {
    std::vector<int> shown;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        shown.push_back(index.row());
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::size_t> selected;
    for (int row : shown) {
        if (row >= 0 && static_cast<std::size_t>(row) < rows_.size()) {
            selected.push_back(rows_[static_cast<std::size_t>(row)]);
        }
    }
    return selected;
}

void CDisputeTrackerWindow::OnAdd() {
    DisputeRecord record;
    CDisputeEntryDialog entry(&record, creditorNames(), today_, this);
    entry.setWindowTitle(QStringLiteral("Add Dispute"));
    // With all three bureaus ticked, one typed dispute becomes the list DisputesWithEveryBureau
    // makes from it.
    entry.offerAllBureaus();
    if (entry.exec() != QDialog::Accepted) {
        return;
    }
    append(entry.allBureaus() ? DisputesWithEveryBureau(record)
                              : std::vector<DisputeRecord>{std::move(record)},
           Change::Kind::Add);
}

// Records are always added at the end. position is the old size, so adding three to a log of five
// puts them at 5, 6 and 7, and one splice records them.
void CDisputeTrackerWindow::append(std::vector<DisputeRecord> added, Change::Kind kind) {
    if (added.empty()) {
        return;
    }
    DisputeCollection& disputes = log_.records();
    Change described;
    described.kind = kind;
    described.position = disputes.size();
    described.after = added;
    described.splices.push_back({disputes.size(), {}, added});
    disputes.insert(disputes.end(), std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
    madeChange(std::move(described));
}

void CDisputeTrackerWindow::OnEdit() {
    const std::vector<std::size_t> selected = selectedDisputes();
    if (selected.empty()) {
        return;
    }
    const std::size_t at = selected.front();
    // The dialog edits a copy, so Cancel leaves the record and the undo history untouched. Only
    // the first selected row is edited.
    DisputeRecord copy = log_.records()[at];
    CDisputeEntryDialog entry(&copy, creditorNames(), today_, this);
    entry.setWindowTitle(QStringLiteral("Edit Dispute"));
    if (entry.exec() != QDialog::Accepted) {
        return;
    }
    Change described;
    described.kind = Change::Kind::Edit;
    described.position = at;
    described.before.push_back(log_.records()[at]);
    described.after.push_back(copy);
    // The splice replaces the one old record at its place with the new one, so undo can put the
    // old one back.
    described.splices.push_back({at, described.before, described.after});
    log_.records()[at] = std::move(copy);
    madeChange(std::move(described));
}

void CDisputeTrackerWindow::OnDelete() {
    std::vector<std::size_t> selected = selectedDisputes();
    if (selected.empty()) {
        return;
    }
    DisputeCollection& disputes = log_.records();
    Change described;
    described.kind = Change::Kind::Delete;
    described.position = selected.front();
    // From the last, so each place counts the log as it stands then.
    for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
        const auto at = disputes.begin() + static_cast<std::ptrdiff_t>(*index);
        // before is filled from the front, so it ends in the order the rows were selected.
        described.before.insert(described.before.begin(), *at);
        described.splices.push_back({*index, {*at}, {}});
        disputes.erase(at);
    }
    madeChange(std::move(described));
}

void CDisputeTrackerWindow::madeChange(Change described) {
    // Save refills the table and writes the file before the log is told. The Undo and Redo buttons
    // are then read from the log's new state.
    Save();
    log_.tell(std::move(described));
    showUndoState();
}

void CDisputeTrackerWindow::OnUndo() {
    replay(log_.undo());
}

void CDisputeTrackerWindow::OnRedo() {
    replay(log_.redo());
}

void CDisputeTrackerWindow::replay(std::optional<KeptLog<DisputeFile>::Replayed> made) {
    // The log keeps no order of its own: one replayed by its records
    // appends what it puts back, as an Add would.
    if (made) {
        madeChange(std::move(made->change));
    }
}

void CDisputeTrackerWindow::showUndoState() {
    // Both buttons are looked up by name, so the names given in the constructor must not change.
    button(QStringLiteral("Undo"))->setEnabled(log_.canUndo());
    button(QStringLiteral("Redo"))->setEnabled(log_.canRedo());
}

void CDisputeTrackerWindow::Save() {
    Fill();
    log_.Save(this);
    emit changed();
}

std::u16string CDisputeTrackerWindow::unsavedFile() const {
    return log_.unsavedFile();
}

// True only when nothing is left unsaved after this try, which is what MayCloseUnsaved needs to
// let the window close.
bool CDisputeTrackerWindow::SaveAgain() {
    Save();
    return log_.unsavedFile().empty();
}

// The Close button, Escape and the window's close all end here. The window only closes when
// MayCloseUnsaved allows it.
void CDisputeTrackerWindow::done(int result) {
    if (MayCloseUnsaved(
            this, [this] { return unsavedFile(); }, [this] { return SaveAgain(); })) {
        QDialog::done(result);
    }
}

void CDisputeTrackerWindow::OnPrint() {
    // Checks only the rows shown, so a filter that hides everything also stops printing.
    if (rows_.empty()) {
        MessageBoxes::show(this, MessageRequest{u"No items to print", u"Tallivant",
                                                MessageIcon::Warning, MessageButtons::Ok});
        return;
    }
    PrintSteps steps;
    // Nine columns fit best across the paper; upright they wrap more.
    steps.landscape = true;
    RunPrintJob(
        this, DisputeTable().printName,
        [this](PrintDevice& device) {
            // Prints the rows as filtered and sorted. Where the device gives no printable size,
            // the landscape A4 fallback is used.
            return DisputePrintout(log_.records(), rows_, shownStatus(), today_,
                                   device.PrintableWidth().value_or(kPaperAcross.width()),
                                   device.PrintableDepth().value_or(kPaperAcross.height()),
                                   MeasureOnDevice(device));
        },
        steps);
}

void CDisputeTrackerWindow::OnExport() {
    // The CSV holds the shown rows in the shown order.
    log_.Export(this, DisputeCsv(log_.records(), rows_));
}

void CDisputeTrackerWindow::OnImport() {
    const std::size_t before = log_.records().size();
    // The callback runs after the import has appended its records. Everything past the old size is
    // taken as one Import change placed at that size.
    log_.Import(this, [this, before] {
        DisputeCollection& disputes = log_.records();
        Change described;
        described.kind = Change::Kind::Import;
        described.position = before;
        described.after.assign(disputes.begin() + static_cast<std::ptrdiff_t>(before),
                               disputes.end());
        described.splices.push_back({before, {}, described.after});
        madeChange(std::move(described));
    });
}

void CDisputeTrackerWindow::OnExportCalendar() {
    ExportFile(this, ExportRequest{
                         u"Export Calendar", u"Disputes.ics",
                         DueDateCalendar(log_.records()).text(QDateTime::currentSecsSinceEpoch()),
                         u"Calendar files (*.ics)"});
}

bool CDisputeTrackerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::Resize) {
        fitLastColumn();
    }
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Delete and Enter are consumed here so the table does not handle them itself.
        if (key == Qt::Key_Delete) {
            OnDelete();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnEdit();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tallivant::disputes
