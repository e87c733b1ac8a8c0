/*
 * Describes the inquiry log over SystemTime dates. The five-column table gives each field screen
 * text and CSV text from one helper. The CSV import rejects a row without a parsable date or a
 * bureau among the first three names, and duplicates are set aside by day, lender and bureau.
 * InquiryLogDescription bundles these; the table and the description are statics made on first
 * call.
 */
#include "tests/inquiries/InquiryTable.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/ImportDuplicates.h"
#include "core/TextConversion.h"
#include "tests/inquiries/InquiryTemplates.h"

#include <array>
#include <cstdio>
#include <tuple>

namespace {
// The fields' positions in the table; they index the import's matched columns.
enum InquiryColumn : std::size_t {
    kInquiryDateColumn,
    kInquiryLenderColumn,
    kInquiryBureauColumn,
    kInquiryKindColumn,
    kInquiryNoteColumn
};
// Index 0 is soft and 1 is hard, so hard != 0 picks the text.
constexpr const char16_t* kInquiryKinds[] = {u"Soft", u"Hard"};

std::u16string InquiryDateText(const SystemTime& date) {
    // 24 bytes hold the ten characters of 2025-03-14 plus the NUL with room to spare, and snprintf
    // truncates anything longer.
    char text[24];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.wYear, date.wMonth, date.wDay);
    return Utf8ToUtf16(text);
}

// The place of text in names, matched as a CSV field is; -1 when none.
template <class Names> int InquiryPlaceOf(const Names& names, const std::string& field) {
    // std::size takes both a built-in array (kInquiryKinds) and a std::array (the bureau names),
    // as the two callers need.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (CsvText(field) == names[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::u16string InquiryBureauName(std::int32_t bureau) {
    // A negative bureau converts to a huge size_t and fails the check, giving an empty name.
    const auto at = static_cast<std::size_t>(bureau);
    return at < CreditBureaus::kAll.size() ? CreditBureaus::kAll[at].name : u"";
}

CsvImport<InquiryRecord> ImportInquiries(std::string_view text, SlashOrder unsettled) {
    return ReadCsvRows<InquiryRecord>(
        text,
        {CsvNames(InquiryTable()),
         {kInquiryDateColumn, kInquiryLenderColumn, kInquiryBureauColumn},
         {kInquiryDateColumn}},
        unsettled,
        [](const CsvRow& row, const std::vector<std::optional<std::size_t>>& columns,
           SlashOrder order, InquiryRecord& record) -> std::optional<std::u16string> {
            const std::optional<SystemTime> date =
                ParseCsvDate(CsvField(row, columns[kInquiryDateColumn]), order);
            // Only the first three names of CreditBureaus::kAll are candidates, so a bureau later
            // in that list is not matched.
            std::array<std::u16string, 3> bureaus;
            for (std::size_t i = 0; i < bureaus.size(); ++i) {
                bureaus[i] = CreditBureaus::kAll[i].name;
            }
            const int bureau =
                InquiryPlaceOf(bureaus, CsvField(row, columns[kInquiryBureauColumn]));
            // Returning a text rejects the row with that message; nullopt accepts the filled
            // record.
            if (!date || bureau < 0) {
                return u"Not a date and a bureau.";
            }
            record = {*date, CsvText(CsvField(row, columns[kInquiryLenderColumn])), bureau,
                      InquiryPlaceOf(kInquiryKinds, CsvField(row, columns[kInquiryKindColumn])) !=
                          0,
                      CsvText(CsvField(row, columns[kInquiryNoteColumn]))};
            return std::nullopt;
        });
}

void SetAsideInquiryDuplicates(CsvImport<InquiryRecord>& imported,
                               const std::vector<InquiryRecord>& log) {
    SetAsideDuplicates(imported.accepted, imported.duplicates, log, [](const InquiryRecord& r) {
        // Kind, note and time of day are not in the key, so a row differing only there is set
        // aside as already logged.
        return std::tie(r.date.wYear, r.date.wMonth, r.date.wDay, r.lender, r.bureau);
    });
}
} // namespace

const LogTable<InquiryRecord>& InquiryTable() {
    using Record = const InquiryRecord&;
    // Date text for the screen and the CSV both come from InquiryDateText, so both read like
    // 2025-03-14.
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
    // Built once on first call; every caller gets the same description.
    static const LogDescription<InquiryRecord> kDescription{InquiryTable(), &ImportInquiries,
                                                            &SetAsideInquiryDuplicates};
    return kDescription;
}
