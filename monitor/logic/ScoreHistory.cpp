/*
 * Groups the log's readings into one time-ordered series per bureau for the chart, and puts a
 * history or a single reading into words for a screen reader. ScoreHistory builds the series the
 * other two functions take. Every series it returns holds at least one point, which
 * ScoreHistoryText relies on when it reads front and back.
 */
#include "monitor/logic/ScoreHistory.h"

#include "common/logic/CreditBureaus.h"
#include "core/LocalTime.h"
#include "core/NumberFormat.h"
#include "monitor/logic/ScoreList.h"

#include <algorithm>

namespace tallivant::monitor {

std::vector<BureauSeries> ScoreHistory(const ScoreCollection& scores, int filterSelection) {
    std::vector<BureauSeries> history;
    // Bureaus are taken in order, so the result is in bureau order; the whole collection is
    // scanned once per bureau, and a record whose bureau lies outside 0 to kBureauCount - 1
    // matches none and is dropped.
    for (std::int32_t bureau = 0; bureau < kBureauCount; ++bureau) {
        BureauSeries series{bureau, {}};
        for (const ScoreRecord& record : scores) {
            if (record.bureau != bureau || !PassesBureauFilter(record, filterSelection)) {
                continue;
            }
            const std::int64_t time = TimeValueOfDate(record.date);
            // A time value of zero means the date has no time value, so the reading cannot be
            // placed.
            if (time == 0) {
                continue;
            }
            series.points.push_back(
                {time, record.date, record.score, record.progress, record.name});
        }
        // A bureau with no charted readings gets no series.
        if (series.points.empty()) {
            continue;
        }
        // A stable sort keeps readings at the same time in collection order.
        std::stable_sort(series.points.begin(), series.points.end(),
                         [](const ScorePoint& a, const ScorePoint& b) { return a.time < b.time; });
        history.push_back(std::move(series));
    }
    return history;
}

std::u16string ScoreHistoryText(const std::vector<BureauSeries>& history) {
    if (history.empty()) {
        return std::u16string(kNoScoreHistory);
    }
    std::u16string text;
    for (const BureauSeries& series : history) {
        const ScorePoint& first = series.points.front();
        const ScorePoint& last = series.points.back();
        if (!text.empty()) {
            text += u"\n";
        }
        text += BureauText(series.bureau) + u": ";
        // A single reading has no span or change to tell.
        if (series.points.size() == 1) {
            text += u"1 reading, on " + ScoreDateText(first.date) + u", score " +
                    FormatInt(first.score) + u".";
            continue;
        }
        // Taken as 64-bit so the difference and its negation cannot overflow; 700 then 655 reads
        // "down 45 since the first."
        const std::int64_t change = std::int64_t{last.score} - first.score;
        text += FormatInt(static_cast<std::int32_t>(series.points.size())) + u" readings from " +
                ScoreDateText(first.date) + u" to " + ScoreDateText(last.date) +
                u"; latest score " + FormatInt(last.score) + u", ";
        if (change == 0) {
            text += u"unchanged since the first.";
        } else {
            text += (change > 0 ? u"up " : u"down ") +
                    FormatUnsigned64(static_cast<std::uint64_t>(change > 0 ? change : -change)) +
                    u" since the first.";
        }
    }
    return text;
}

std::u16string ScorePointText(std::int32_t bureau, const ScorePoint& point) {
    std::u16string text = u"Date: " + ScoreDateText(point.date) + u"\nBureau: " +
                          BureauText(bureau) + u"\nScore: " + FormatInt(point.score) +
                          u"\nChange: " + (point.change > 0 ? u"+" : u"") + FormatInt(point.change);
    // The name line appears only when the reading has a name.
    if (!point.name.empty()) {
        text += u"\nName: " + point.name;
    }
    return text;
}

} // namespace tallivant::monitor
