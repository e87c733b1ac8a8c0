/*
 * Defines how the inquiry log shows, exports and imports its records. InquiryTable lists five
 * columns, and each one takes its screen text and its CSV text from the same helper, so the two
 * agree. ImportInquiries turns CSV rows into records and rejects a row that lacks a readable date
 * or a known bureau. SetAsideInquiries sets aside rows that match the log on date, lender and
 * bureau. InquiryLogDescription bundles the table with both functions; the table and the
 * description are function statics built on first call.
 */
#include "tests/inquiries/InquiryLog.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/ImportDuplicates.h"
#include "core/TextConversion.h"
#include "core/TypedDate.h"
#include "tests/inquiries/InquiryTemplates.h"

namespace tallivant::inquiries {

using namespace test_support;

namespace {
// The fields' positions in the table below; the import uses them to index the matched columns.
enum InquiryColumn : std::size_t {
    kInquiryDate,
    kInquiryLender,
    kInquiryBureau,
    kInquiryKind,
    kInquiryNote
};
// Index 0 is soft and 1 is hard, so r.hard != 0 picks the text.
constexpr std::array<const char16_t*, 2> kInquiryKinds = {u"Soft", u"Hard"};

std::u16string InquiryDateText(const DateTime& date) {
    return Utf8ToUtf16(IsoDateText(date));
}

std::u16string InquiryBureauName(std::int32_t bureau) {
    // A negative bureau converts to a huge size_t and fails the bound check just as one past the
    // end does, giving an empty name.
    const auto at = static_cast<std::size_t>(bureau);
    return at < CreditBureaus::kAll.size() ? CreditBureaus::kAll[at].name : u"";
}

// The place of a field's text among names, or -1.
template <class Names, class NameOf>
int InquiryChoice(const Names& names, NameOf nameOf, const std::string& field) {
    // Each field goes through CsvText before the comparison, and the first equal name wins.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (CsvText(field) == nameOf(names[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CsvImport<InquiryRecord> ImportInquiries(std::string_view text, SlashOrder unsettled) {
    const CsvImportColumns columns{
        CsvNames(InquiryTable()), {kInquiryDate, kInquiryBureau}, {kInquiryDate}};
    return ReadCsvRows<InquiryRecord>(
        text, columns, unsettled,
        [](const CsvRow& row, const auto& at, SlashOrder order,
           InquiryRecord& record) -> std::optional<std::u16string> {
            // at maps a column to its place in this row, so a file may order or omit columns.
            const auto field = [&](std::size_t column) { return CsvField(row, at[column]); };
            const std::optional<DateTime> date = ParseCsvDate(field(kInquiryDate), order);
            const int bureau = InquiryChoice(
                CreditBureaus::kAll, [](const CreditBureau& b) { return b.name; },
                field(kInquiryBureau));
            // Returning a text rejects the row with that message; nullopt below accepts the filled
            // record.
            if (!date || bureau < 0) {
                return u"Not a date and a bureau.";
            }
            // A kind that matches neither name gives -1, which is not 0. So a missing or unknown
            // kind is stored as hard, and only text matching "Soft" gives a soft inquiry.
            const int kind = InquiryChoice(
                kInquiryKinds, [](const char16_t* k) { return k; }, field(kInquiryKind));
            // The braces follow InquiryRecord's field order: date, lender, bureau, hard, note.
            record = {*date, CsvText(field(kInquiryLender)), bureau, kind != 0,
                      CsvText(field(kInquiryNote))};
            return std::nullopt;
        });
}

void SetAsideInquiries(CsvImport<InquiryRecord>& imported, const std::vector<InquiryRecord>& log) {
    // Kind, note and time of day are not in the key, so an imported row that differs from a logged
    // one only there counts as already logged.
    SetAsideDuplicates(imported.accepted, imported.duplicates, log, [](const InquiryRecord& r) {
        return std::tie(r.date.year, r.date.month, r.date.day, r.lender, r.bureau);
    });
}
} // namespace

const LogTable<InquiryRecord>& InquiryTable() {
    using Record = const InquiryRecord&;
    static const LogTable<InquiryRecord> kTable{
        u"Inquiries",
        u"Inquiries",
        u"Inquiries.csv",
        u"Inquiries",
        {{u"Date", 0.2, 250, [](Record r) { return InquiryDateText(r.date); },
          [](Record r) { return Utf16ToUtf8(InquiryDateText(r.date)); }, true, InquiryId::Date},
         {u"Lender", 0.25, 450, [](Record r) { return r.lender; },
          [](Record r) { return CsvTextCell(r.lender); }, true, InquiryId::Lender},
         {u"Bureau", 0.2, 300, [](Record r) { return InquiryBureauName(r.bureau); },
          [](Record r) { return CsvTextCell(InquiryBureauName(r.bureau)); }, true,
          InquiryId::Bureau},
         {u"Kind", 0.1, 150, [](Record r) { return std::u16string(kInquiryKinds[r.hard != 0]); },
          [](Record r) { return Utf16ToUtf8(kInquiryKinds[r.hard != 0]); }, true, InquiryId::Kind},
         {u"Note", 0.25, 450, [](Record r) { return r.note; },
          [](Record r) { return CsvTextCell(r.note); }, true, InquiryId::Note}}};
    return kTable;
}

const LogDescription<InquiryRecord>& InquiryLogDescription() {
    // Built on first call and kept for the rest of the program, so every caller shares one
    // description.
    static const LogDescription<InquiryRecord> kDescription{InquiryTable(), &ImportInquiries,
                                                            &SetAsideInquiries};
    return kDescription;
}

} // namespace tallivant::inquiries
