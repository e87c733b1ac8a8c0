#include "disputes/logic/DisputeCsv.h"

#include "common/logic/ImportDuplicates.h"
#include "core/TextConversion.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTable.h"
#include "disputes/logic/DisputeTexts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace tallivant::disputes {

namespace {
constexpr std::array kDateColumns = {kSentColumn,
                                     kReceivedColumn,
                                     kDueColumn,
                                     kAnsweredColumn,
                                     kDelinquencyColumn,
                                     kValidationNoticeColumn,
                                     kMoreInformationSentColumn};
constexpr std::uint64_t kMostChapter = 15;

// Whether a chapter read from a table is none (0) or one a bankruptcy is filed under.
bool IsChapterOffered(std::uint64_t chapter) {
    return chapter == 0 || std::find(kBankruptcyChapters.begin(), kBankruptcyChapters.end(),
                                     chapter) != kBankruptcyChapters.end();
}
constexpr char kChapterPrefix[] = "bankruptcy, chapter ";

// A choice's text as the import matches it: outer spaces off, ASCII letters in
// lower case (every choice the tracker offers is ASCII).
std::string Folded(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

// The choice whose text the field is; the first choice for an empty field.
template <class Choice, std::size_t N>
std::optional<Choice> ChoiceOf(const std::string& field, const std::array<Choice, N>& choices,
                               std::u16string (*text)(Choice)) {
    const std::string folded = Folded(field);
    if (folded.empty()) {
        return choices.front();
    }
    for (Choice choice : choices) {
        if (Folded(Utf16ToUtf8(text(choice))) == folded) {
            return choice;
        }
    }
    return std::nullopt;
}

// The item of a field: a kind the tracker offers, or a bankruptcy with its
// chapter as the table shows one; an empty field is "Other".
bool ReadItem(const std::string& field, DisputeRecord& record) {
    const std::string folded = Folded(field);
    if (folded.empty()) {
        record.kind = DisputeKind::Other;
        return true;
    }
    if (const auto kind = ChoiceOf(field, kDisputeKinds, &KindText)) {
        record.kind = *kind;
        return true;
    }
    const std::string_view prefix = kChapterPrefix;
    if (folded.starts_with(prefix)) {
        const auto chapter = CsvWholeNumber(folded.substr(prefix.size()), kMostChapter);
        if (chapter && *chapter > 0 && IsChapterOffered(*chapter)) {
            record.kind = DisputeKind::PublicRecord;
            record.bankruptcyChapter = static_cast<int>(*chapter);
            return true;
        }
    }
    return false;
}

std::optional<bool> YesOrNo(const std::string& field) {
    const std::string folded = Folded(field);
    if (folded == "yes") {
        return true;
    }
    if (folded.empty() || folded == "no") {
        return false;
    }
    return std::nullopt;
}

std::size_t ColumnOf(DisputeField field) {
    switch (field) {
    case DisputeField::DateSent:
        return kSentColumn;
    case DisputeField::DateReceived:
        return kReceivedColumn;
    case DisputeField::MoreInformationSent:
        return kMoreInformationSentColumn;
    case DisputeField::BankruptcyChapter:
        return kChapterColumn;
    case DisputeField::DueDate:
        return kDueColumn;
    case DisputeField::ValidationNotice:
        return kValidationNoticeColumn;
    case DisputeField::FirstDelinquency:
        break;
    }
    return kDelinquencyColumn;
}

std::u16string Heading(std::size_t column) {
    return DisputeTable().columns[column].heading;
}

// What a refused field held, after the column's name: Sent "2026-13-01".
std::u16string Quoted(std::size_t column, const std::string& field) {
    return Heading(column) + u" \"" + CsvText(field) + u"\"";
}

// A text field as the tracker's boxes keep text: without the apostrophe an
// export puts before a formula, and with line feeds alone between lines (a
// spreadsheet may write CR LF).
std::u16string BoxText(const std::string& field) {
    const std::u16string text = Utf8ToUtf16(CsvTextCellValue(field));
    std::u16string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' || i + 1 == text.size() || text[i + 1] != u'\n') {
            lines += text[i];
        }
    }
    return lines;
}

int DateKey(const std::optional<CalendarDate>& date) {
    return date ? date->year * 10'000 + date->month * 100 + date->day : 0;
}

// What makes two disputes the same: where it went, about which account and
// item, what was said and when it was sent.
auto DisputeKey(const DisputeRecord& r) {
    return std::tuple<const std::u16string&, const std::u16string&, DisputeKind, int,
                      const std::u16string&, int>(
        r.recipient, r.accountNumber, r.kind, r.bankruptcyChapter, r.reason, DateKey(r.dateSent));
}

// Reads one row into record; the reason it is refused otherwise.
std::optional<std::u16string> ReadRow(const CsvRow& row,
                                      const std::vector<std::optional<std::size_t>>& columns,
                                      SlashOrder order, const CalendarDate& today,
                                      DisputeRecord& record) {
    const auto field = [&](std::size_t column) { return CsvField(row, columns[column]); };
    std::array<std::optional<CalendarDate>, kDateColumns.size()> dates;
    for (std::size_t i = 0; i < kDateColumns.size(); ++i) {
        const std::string text = field(kDateColumns[i]);
        if (Folded(text).empty()) {
            continue;
        }
        const std::optional<DateTime> date = ParseCsvDate(text, order);
        if (!date) {
            return Quoted(kDateColumns[i], text) +
                   u" is not a possible date written as yyyy-mm-dd or " + SlashOrderName(order) +
                   u".";
        }
        dates[i] = *date; // the time of day a table gave plays no part
    }
    record.dateSent = dates[0];
    record.dateReceived = dates[1];
    record.dateAnswered = dates[3];
    record.firstDelinquency = dates[4];
    record.validationNoticeReceived = dates[5];
    record.moreInformationSent = dates[6];

    if (!ReadItem(field(kItemColumn), record)) {
        return Quoted(kItemColumn, field(kItemColumn)) +
               u" is not an item the tracker offers, such as Late payment or Bankruptcy, "
               u"chapter 7.";
    }
    if (const std::string chapter = field(kChapterColumn); !Folded(chapter).empty()) {
        const auto number = CsvWholeNumber(chapter, kMostChapter);
        if (!number || !IsChapterOffered(*number)) {
            return Quoted(kChapterColumn, chapter) + u" is not 7, 11, 12, 13 or empty.";
        }
        record.bankruptcyChapter = static_cast<int>(*number);
    }
    const std::optional<SendMethod> method =
        ChoiceOf(field(kMethodColumn), kSendMethods, &MethodText);
    if (!method) {
        return Quoted(kMethodColumn, field(kMethodColumn)) +
               u" is not Mail, Certified mail, Online or Phone.";
    }
    record.method = *method;
    const std::optional<DisputeStatus> status =
        ChoiceOf(field(kStatusColumn), kDisputeStatuses, &StatusText);
    if (!status) {
        return Quoted(kStatusColumn, field(kStatusColumn)) +
               u" is not a status the tracker offers, such as Sent or Answered: deleted.";
    }
    record.status = *status;
    for (const auto& [column, tick] :
         {std::pair{kFreeReportColumn, &record.afterFreeAnnualReport},
          std::pair{kMoreInformationColumn, &record.moreInformationLater}}) {
        const std::optional<bool> yes = YesOrNo(field(column));
        if (!yes) {
            return Quoted(column, field(column)) + u" is not Yes, No or empty.";
        }
        *tick = *yes;
    }
    // A due date is the user's own only when it differs from the counted one,
    // which counts on the recipient too.
    record.recipient = BoxText(field(kRecipientColumn));
    record.dueDateSet.reset();
    if (dates[2] && DueDate(record) != dates[2]) {
        record.dueDateSet = dates[2];
    }
    if (const std::optional<DisputeInputProblem> problem = CheckDispute(record, today)) {
        const std::size_t column = ColumnOf(problem->field);
        return Quoted(column, field(column)) + u": " + problem->message;
    }
    record.creditor = BoxText(field(kCreditorColumn));
    record.accountNumber = BoxText(field(kAccountColumn));
    record.reason = BoxText(field(kReasonColumn));
    record.trackingNumber = BoxText(field(kTrackingColumn));
    record.notes = BoxText(field(kNotesColumn));
    record.correctTo = BoxText(field(kCorrectToColumn));
    record.confirmationNumber = BoxText(field(kConfirmationColumn));
    return std::nullopt;
}
} // namespace

std::string DisputeCsv(const DisputeCollection& disputes, const std::vector<std::size_t>& rows) {
    DisputeCollection shown;
    shown.reserve(rows.size());
    for (std::size_t row : rows) {
        shown.push_back(disputes.at(row));
    }
    return LogCsv(DisputeTable(), shown);
}

DisputeImport ImportDisputeCsv(std::string_view text, SlashOrder unsettled,
                               const CalendarDate& today) {
    return ReadCsvRows<DisputeRecord>(
        text,
        {CsvNames(DisputeTable()), {kRecipientColumn}, {kDateColumns.begin(), kDateColumns.end()}},
        unsettled,
        [&today](const CsvRow& row, const std::vector<std::optional<std::size_t>>& columns,
                 SlashOrder order,
                 DisputeRecord& record) { return ReadRow(row, columns, order, today, record); });
}

void SetAsideDisputeDuplicates(DisputeImport& imported, const DisputeCollection& log) {
    SetAsideDuplicates(imported.accepted, imported.duplicates, log,
                       [](const DisputeRecord& record) { return DisputeKey(record); });
}

const LogDescription<DisputeRecord>& DisputeLogDescription() {
    static const LogDescription<DisputeRecord> kDescription{
        DisputeTable(),
        // Dates are checked against the day of the import, as the entry window checks them.
        [](std::string_view text, SlashOrder unsettled) {
            return ImportDisputeCsv(text, unsettled, LocalToday());
        },
        &SetAsideDisputeDuplicates};
    return kDescription;
}

} // namespace tallivant::disputes
