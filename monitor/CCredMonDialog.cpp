#include "monitor/CCredMonDialog.h"

#include "common/CDialogObserver.h"
#include "core/LocalTime.h"
#include "monitor/CScoreHistoryDialog.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/CredMonPrintout.h"
#include "monitor/logic/LastChecked.h"
#include "monitor/logic/ScoreCsv.h"
#include "monitor/logic/ScoreHistory.h"
#include "monitor/logic/ScoreList.h"
#include "monitor/logic/ScoreOrder.h"

#include <QDate>
#include <QFontMetrics>
#include <QLabel>

#include <string_view>
#include <utility>

namespace tallivant::monitor {

CCredMonDialog::CCredMonDialog(QWidget* parent, std::string directory, FileSystem& fs)
    : RecordLogPage(CredMonTemplate(),
                    {CredMonId::Back, CredMonId::Add, CredMonId::Edit, CredMonId::Delete,
                     CredMonId::Print, CredMonId::Export, CredMonId::Import, CredMonId::ScoreList,
                     CredMonId::Undo, CredMonId::Redo},
                    ScoreLogDescription(), ScoreFile(std::move(directory), fs), parent) {}

void CCredMonDialog::OnInitLog() {
    on(CredMonId::Chart, Notification::Clicked, &CCredMonDialog::OnChart);
    on(CredMonId::BureauFilter, Notification::SelChange, &CCredMonDialog::fill);
    on(CredMonId::ScoreList, Notification::ColumnClick, &CCredMonDialog::OnItemclickHeader);

    sortColumn_ = kScoreDateColumn;
    sortDescending_ = false;

    const std::vector<std::u16string> filters = BureauFilterTexts();
    const std::vector<std::u16string_view> items(filters.begin(), filters.end());
    addListItems(CredMonId::BureauFilter, items);
    setListSelection(CredMonId::BureauFilter, kAllBureausFilter);
    setItemAccessibleName(CredMonId::BureauFilter, u"Bureau");
    item(CredMonId::LastChecked)->setObjectName(QStringLiteral("LastChecked"));
}

bool CCredMonDialog::shows(const ScoreRecord& record) const {
    return PassesBureauFilter(record, listSelection(CredMonId::BureauFilter));
}

void CCredMonDialog::sortLoaded() {
    arrange();
}

void CCredMonDialog::arrange() {
    // Each date is converted once, and kept for the changes that follow: the
    // conversion is the larger part of the work on a long log.
    ScoreCollection& scores = log().records();
    zoneStamp_ = TimeZoneStamp();
    timeValues_ = ScoreTimeValues(scores);
    if (sortColumn_ == kScoreDateColumn) {
        // A stable sort by date keeps the log's order among equal dates, so
        // progress comes out the same after it, and finds the log in order.
        SortScores(scores, sortColumn_, sortDescending_, timeValues_);
        UpdateProgress(scores, timeValues_);
    } else {
        UpdateProgress(scores, timeValues_);
        SortScores(scores, sortColumn_, sortDescending_, timeValues_);
    }
    placed_ = true;
}

void CCredMonDialog::replayed() {
    const ScoreCollection& scores = log().records();
    zoneStamp_ = TimeZoneStamp();
    timeValues_ = ScoreTimeValues(scores);
    // A log read part-way and never changed since stands in no order.
    placed_ = ScoresInOrder(scores, timeValues_, sortColumn_, sortDescending_);
}

bool CCredMonDialog::canPlace() const {
    // A load that stopped part-way leaves the log unsorted; new rules could
    // order dates differently.
    return placed_ && zoneStamp_ == TimeZoneStamp();
}

bool CCredMonDialog::placeChange(std::optional<std::size_t> at, std::optional<ScoreRecord>& record,
                                 const ScoreStepSink& sink) {
    if (!canPlace()) {
        return false;
    }
    const PlacedScores placed{log().records(), timeValues_, sortColumn_, sortDescending_};
    if (!at) {
        AddScore(placed, std::move(*record), sink);
    } else if (record) {
        ReplaceScore(placed, *at, std::move(*record), sink);
    } else {
        RemoveScore(placed, *at, sink);
    }
    return true;
}

void CCredMonDialog::showBesideList() {
    const ScoreCollection& scores = log().records();
    const QDate date = QDate::currentDate();
    const CalendarDate today{date.year(), date.month(), date.day()};
    // The dates converted for the order serve while the zone rules hold.
    const std::vector<BureauCheck> checks =
        placed_ && timeValues_.size() == scores.size() && zoneStamp_ == TimeZoneStamp()
            ? LatestReadings(scores, timeValues_)
            : LatestReadings(scores);
    auto* text = itemAs<QLabel>(CredMonId::LastChecked);
    // The line is cut to its box where it cannot wrap; a screen reader hears
    // it whole, then the sentences with the dates, which the tip shows too.
    const QString line = QString::fromStdU16String(LastCheckedLine(checks, today));
    text->setText(text->fontMetrics().elidedText(line, Qt::ElideRight, text->width()));
    text->setAccessibleName(line);
    const QString sentences = QString::fromStdU16String(LastCheckedText(checks, today));
    text->setToolTip(sentences);
    text->setAccessibleDescription(sentences);
}

PrintLayout CCredMonDialog::printLayout(std::size_t rows, const RuledCellText& cell, PrintDevice&) {
    return CredMonPrintout(rows, cell);
}

void CCredMonDialog::OnItemclickHeader(int column) {
    if (column == sortColumn_) {
        sortDescending_ = !sortDescending_;
    } else {
        sortColumn_ = column;
        sortDescending_ = false;
    }
    // Only the order changes; it reaches the file with the next save. The
    // changes made before are undone by their records from now on.
    log().reordered();
    ScoreCollection& scores = log().records();
    if (placed_) {
        if (zoneStamp_ != TimeZoneStamp()) {
            zoneStamp_ = TimeZoneStamp();
            timeValues_ = ScoreTimeValues(scores);
        }
        SortScores(scores, sortColumn_, sortDescending_, timeValues_);
    } else {
        SortScores(scores, sortColumn_, sortDescending_);
    }
    fill();
}

void CCredMonDialog::OnChart() {
    // The goal is kept in the program's settings.json.
    CScoreHistoryDialog chart(ScoreHistory(records(), listSelection(CredMonId::BureauFilter)),
                              observer->Settings());
    chart.DoModal(this);
}

} // namespace tallivant::monitor
