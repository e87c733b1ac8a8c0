/*
 * Holds the plan's debts and, for each row, the text of every editable column, as typed or
 * formatted from the stored term. cellText shows name, account and owed straight from the debt and
 * the rest through typed(). In setData, the optional columns (priority, promo rate, promo end,
 * limit) take empty text as none, and refuse bad text, leaving the cell as it was. Rate and
 * minimum always keep what was typed and update the debt only when it parses; firstInvalidRow
 * later finds the ones that did not. termsChanged fires only when a debt's value really changes.
 */
#include "plan/PlanTermsModel.h"

#include "core/TextConversion.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanReport.h"
#include "plan/logic/PlanSettings.h"

#include <utility>

namespace tallivant::plan {

namespace {
// In the order of the Column enum, so heading(column) names the right column in refusal messages.
const char16_t* const kTermsHeadings[] = {u"Creditor Name",   u"Account Number",  u"Amount Owed",
                                          u"Yearly Rate (%)", u"Minimum Payment", u"Priority",
                                          u"Promo rate %",    u"Promo ends",      u"Credit limit"};
} // namespace

PlanTermsModel::PlanTermsModel(std::vector<PlanDebt> debts, QObject* parent)
    : PlanTableModel(kTermsHeadings, parent), debts_(std::move(debts)) {
    // Each text vector runs parallel to debts_, with one entry per debt indexed by row; setData
    // and typed rely on this.
    for (const PlanDebt& debt : debts_) {
        rateTexts_.push_back(RateText(debt.rateHundredths));
        // Shown as typed amounts are: no dollar sign, cents always.
        minimumTexts_.push_back(CentsText(debt.minimumCents).substr(1));
        // An absent priority, promo rate, promo end or limit shows as an empty cell.
        priorityTexts_.push_back(debt.priority ? Utf8ToUtf16(std::to_string(*debt.priority))
                                               : std::u16string());
        promoRateTexts_.push_back(debt.promoRateHundredths ? RateText(*debt.promoRateHundredths)
                                                           : std::u16string());
        promoEndsTexts_.push_back(debt.promoEnds ? ShortMonthText(*debt.promoEnds)
                                                 : std::u16string());
        limitTexts_.push_back(debt.limitCents ? CentsText(*debt.limitCents).substr(1)
                                              : std::u16string());
    }
}

// The default branch serves Priority; only editable columns reach this through cellText.
const std::u16string& PlanTermsModel::typed(int row, int column) const {
    const auto r = static_cast<std::size_t>(row);
    switch (column) {
    case Rate:
        return rateTexts_[r];
    case Minimum:
        return minimumTexts_[r];
    case PromoRate:
        return promoRateTexts_[r];
    case PromoEnds:
        return promoEndsTexts_[r];
    case Limit:
        return limitTexts_[r];
    default:
        return priorityTexts_[r];
    }
}

// Scans row by row and checks rate before minimum, so the result is the first bad cell in reading
// order. Only these two columns can hold unparsable text, because the others refuse it on entry.
// column is written only when a row is found. For example, if row 0 is fine and row 1 has rate
// text "abc", the result is 1 with *column set to Rate.
int PlanTermsModel::firstInvalidRow(int* column) const {
    for (std::size_t r = 0; r < debts_.size(); ++r) {
        if (!ParseRateHundredths(rateTexts_[r])) {
            *column = Rate;
            return static_cast<int>(r);
        }
        if (!ParseCents(minimumTexts_[r])) {
            *column = Minimum;
            return static_cast<int>(r);
        }
    }
    return -1;
}

QString PlanTermsModel::cellText(int row, int column) const {
    const PlanDebt& debt = debts_[static_cast<std::size_t>(row)];
    switch (column) {
    case Name:
        return QString::fromStdU16String(debt.name);
    case Account:
        return QString::fromStdU16String(debt.accountNumber);
    case Owed:
        return QString::fromStdU16String(CentsText(debt.balanceCents));
    default:
        return QString::fromStdU16String(typed(row, column));
    }
}

Qt::ItemFlags PlanTermsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = PlanTableModel::flags(index);
    // Name, account and owed come from the log and stay read-only; every column from Rate on is
    // editable.
    if (index.isValid() && index.column() >= Rate) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool PlanTermsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Checking flags here turns away edits to the read-only columns as well.
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    const auto r = static_cast<std::size_t>(index.row());
    // The text is trimmed, so a cell holding only spaces counts as empty and clears an optional
    // term.
    const std::u16string text = value.toString().trimmed().toStdU16String();
    PlanDebt& debt = debts_[r];
    bool changed = false;
    // refused is emitted and false returned in one step, so each branch can simply return
    // refuse(...).
    const auto refuse = [&](std::u16string_view takes) {
        emit refused(index,
                     QString::fromStdU16String(PlanCellRefused(heading(index.column()), r, takes)));
        return false;
    };
    if (index.column() == Limit) {
        const std::optional<std::int64_t> limit = text.empty() ? std::nullopt : ParseCents(text);
        // Empty clears the limit; a limit of zero is refused along with text that does not parse.
        if (!text.empty() && (!limit || *limit == 0)) {
            return refuse(kPlanLimitTakes);
        }
        // The limit text is reformatted from the parsed cents, in the same form the constructor
        // uses.
        limitTexts_[r] = limit ? CentsText(*limit).substr(1) : std::u16string();
        changed = limit != debt.limitCents;
        debt.limitCents = limit;
    } else if (index.column() == PromoRate) {
        const std::optional<std::int64_t> rate =
            text.empty() ? std::nullopt : ParseRateHundredths(text);
        if (!text.empty() && !rate) {
            return refuse(kPlanPromoRateTakes);
        }
        // Unlike the limit and the promo end, the promo rate keeps the trimmed text as typed.
        promoRateTexts_[r] = text;
        changed = rate != debt.promoRateHundredths;
        debt.promoRateHundredths = rate;
    } else if (index.column() == PromoEnds) {
        const std::optional<int> month = text.empty() ? std::nullopt : ParseTypedMonth(text);
        if (!text.empty() && (!month || *month < firstMonth_)) {
            // The message adds ", or nothing" because an empty cell is also accepted here.
            return refuse(PlanMonthTakes(firstMonth_) + u", or nothing");
        }
        promoEndsTexts_[r] = month ? ShortMonthText(*month) : std::u16string();
        changed = month != debt.promoEnds;
        debt.promoEnds = month;
    } else if (index.column() == Priority) {
        const std::optional<std::int64_t> priority =
            text.empty() ? std::nullopt : ParsePriority(text);
        if (!text.empty() && !priority) {
            return refuse(kPlanPriorityTakes);
        }
        priorityTexts_[r] = text;
        changed = priority != debt.priority;
        debt.priority = priority;
    } else if (index.column() == Rate) {
        // Rate text is stored even when it does not parse; the debt then keeps its old rate until
        // firstInvalidRow points at the cell.
        rateTexts_[r] = text;
        if (const auto rate = ParseRateHundredths(text); rate && *rate != debt.rateHundredths) {
            debt.rateHundredths = *rate;
            changed = true;
        }
    } else {
        // This branch is the Minimum column, handled like the rate: the text is always kept and
        // the term changes only on a parse.
        minimumTexts_[r] = text;
        if (const auto cents = ParseCents(text); cents && *cents != debt.minimumCents) {
            debt.minimumCents = *cents;
            changed = true;
        }
    }
    // dataChanged follows every accepted edit, while termsChanged waits for a real change in
    // value.
    emit dataChanged(index, index);
    if (changed) {
        emit termsChanged();
    }
    return true;
}

} // namespace tallivant::plan
