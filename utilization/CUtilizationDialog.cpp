/*
 * Builds the utilization window: a table of each card's figures with a drawn bar, the overall
 * sentence, the payment advice, and the Print, Export and Close buttons, all placed by Qt layouts
 * once the dialog initialises. The figures are worked out before construction and held unchanged.
 * The table, the print-out and the CSV are all built from that one copy, so what is printed or
 * exported matches what is shown. With no cards the table hides, Print and Export are disabled,
 * and the overall text fills the window.
 */
#include "utilization/CUtilizationDialog.h"

#include "common/ExportFile.h"
#include "common/PrintJob.h"
#include "core/PrintDevice.h"
#include "plan/PlanTextTableModel.h"
#include "platform/StaticText.h"
#include "utilization/UtilizationBarDelegate.h"
#include "utilization/UtilizationTemplate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace tallivant::utilization {

CUtilizationDialog::CUtilizationDialog(Utilization utilization)
    : Dialog(UtilizationTemplate()), utilization_(std::move(utilization)) {}

void CUtilizationDialog::OnInitDialog() {
    setLaidOut();
    on(UtilizationId::Print, Notification::Clicked, &CUtilizationDialog::OnPrint);
    on(UtilizationId::Export, Notification::Clicked, &CUtilizationDialog::OnExport);

    model_ = new PlanTextTableModel(this);
    std::vector<std::u16string> headings(kUtilizationHeadings.begin(), kUtilizationHeadings.end());
    headings.emplace_back(u"Bar");
    std::vector<std::vector<std::u16string>> rows = UtilizationRows(utilization_);
    std::vector<std::int64_t> tenths;
    // UtilizationRows gives one row per card in the order of cards, so row r and cards[r] are the
    // same card; the bar delegate relies on tenths being in that same order.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The bar's cell reads as the percent it draws.
        rows[r].push_back(rows[r][3]);
        tenths.push_back(utilization_.cards[r].tenthsPercent);
    }
    model_->setTable(std::move(headings), std::move(rows));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Utilization"));
    table_->setAccessibleName(QStringLiteral("Utilization"));
    table_->setModel(model_);
    // kBarColumn is the index just after the five heading columns, where the extra Bar heading
    // sits; the table is the delegate's parent.
    table_->setItemDelegateForColumn(kBarColumn,
                                     new UtilizationBarDelegate(std::move(tenths), table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab navigation inside the table off, Tab leaves the table for the overall text instead
    // of walking through its cells.
    table_->setTabKeyNavigation(false);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Hiding the empty table also takes it out of the keyboard's reach.
    table_->setHidden(utilization_.cards.empty());

    auto* overall = itemAs<StaticText>(UtilizationId::Overall);
    overall->setWordWrap(true);
    overall->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Strong focus lets Tab stop on this read-only text, so the keyboard can reach the figure.
    overall->setFocusPolicy(Qt::StrongFocus);
    // The text names it, so that a screen reader speaks the figure itself.
    overall->setObjectName(QStringLiteral("Overall"));
    setItemText(UtilizationId::Overall, UtilizationOverallText(utilization_));

    auto* advice = itemAs<StaticText>(UtilizationId::Advice);
    advice->setWordWrap(true);
    advice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    std::u16string sentences;
    for (const std::u16string& sentence : UtilizationAdvice(utilization_)) {
        sentences += (sentences.empty() ? u"" : u"\n") + sentence;
    }
    // Named by the sentences themselves, as the figure is.
    advice->setObjectName(QStringLiteral("WhatToPay"));
    setItemText(UtilizationId::Advice, sentences);
    // Empty advice takes no focus, so Tab never stops on a blank label.
    advice->setFocusPolicy(sentences.empty() ? Qt::NoFocus : Qt::StrongFocus);

    const bool any = !utilization_.cards.empty();
    // With no cards there is nothing to print or export.
    item(UtilizationId::Print)->setEnabled(any);
    item(UtilizationId::Export)->setEnabled(any);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(item(UtilizationId::Print));
    buttons->addWidget(item(UtilizationId::Export));
    buttons->addStretch(1);
    buttons->addWidget(item(UtilizationId::Close));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    // With no cards, the overall text, which then holds the no-limits message, gets the stretch
    // and sits centred in the space the hidden table leaves.
    layout->addWidget(overall, any ? 0 : 1, any ? Qt::Alignment() : Qt::AlignCenter);
    layout->addWidget(advice);
    layout->addLayout(buttons);

    // Tab order follows the window from top to bottom: table, overall figure, advice, then the
    // buttons left to right.
    setTabOrder(table_, overall);
    setTabOrder(overall, advice);
    setTabOrder(advice, item(UtilizationId::Print));
    setTabOrder(item(UtilizationId::Print), item(UtilizationId::Export));
    setTabOrder(item(UtilizationId::Export), item(UtilizationId::Close));
    // Focus starts on the first row of the table, or on the overall text when the table is hidden.
    if (any) {
        table_->setCurrentIndex(model_->index(0, 0));
        table_->setFocus(Qt::OtherFocusReason);
    } else {
        overall->setFocus(Qt::OtherFocusReason);
    }
}

void CUtilizationDialog::OnPrint() {
    // The layout is built for each print device, so the advice sentences move to a new page at
    // that device's printable depth.
    RunPrintJob(this, std::u16string(kUtilizationCaption), [this](const PrintDevice& device) {
        return UtilizationPrintout(utilization_, device.PrintableDepth());
    });
}

void CUtilizationDialog::OnExport() {
    // The CSV is built from the held figures when Export is clicked, with a fixed dialog title and
    // suggested file name.
    ExportFile(this, ExportRequest{u"Export Utilization", u"Credit Utilization.csv",
                                   UtilizationCsv(utilization_)});
}

} // namespace tallivant::utilization
