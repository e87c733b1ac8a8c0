/*
 * Prints through Qt's PDF printer and reads the file back with the PdfWords helper and pdfinfo.
 * Positions are checked in millimetres from the printable corner. The credit grade test goes
 * through the page's own Print button. The other tests feed a two-page ruled layout straight to
 * RunPrintJob. These tests check page order, the document title, cutting a cell to its width, and
 * that each failed step gives its message when the file cannot be written.
 */
#include "HostFixture.h"
#include "tests/support/PdfWords.h"

#include "calculators/CredCalcTemplate.h"
#include "common/PrintJob.h"
#include "common/logic/PrintFonts.h"
#include "platform/PrintDialog.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tallivant::ui {

namespace {} // namespace

class PrintPdfTest : public HostFixture {};

// The credit grade page printed by its own Print... button through Qt's PDF
// printer, then read back: positions are tenths of a millimetre from the
// printable area's corner, whatever the printer's resolution.
TEST_F(PrintPdfTest, CreditGradePrintsAtItsMillimetrePositions) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    const QString pdf = folder.filePath(QStringLiteral("CredCalc.pdf"));
    // The script points the dialog at a file in the test folder. It is cleared right after the
    // click because it captures the local pdf.
    PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
    host().SwitchPage(Page::CreditGrade);
    host().page(Page::CreditGrade).itemAs<QPushButton>(CredCalcId::Print)->click();
    QApplication::processEvents();
    PrintDialog::clearScript();
    EXPECT_TRUE(messages.empty());

    // Where Qt's PDF printer puts the printable area on the paper.
    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    // Qt's PDF printable area in points, used as the origin for every position below.
    const QRectF printable = reference.pageLayout().paintRectPoints().toRectF();

    const std::vector<PdfWord> lines = PdfWords(pdf).lines();
    // The same 18 lines that the recording test counts.
    ASSERT_EQ(lines.size(), 18u);
    const PdfWord& grade = lines.back();
    EXPECT_EQ(grade.text, QStringLiteral("Credit Grade: A+"));
    EXPECT_NEAR((grade.left - printable.left()) * kMillimetresPerPoint, 10.0, 0.3);
    // 10 mm and 112 mm are the grade's 100 and -1120 layout units.
    EXPECT_NEAR((grade.top - printable.top()) * kMillimetresPerPoint, 112.0, 0.3);

    const PdfWord& first = lines.front();
    EXPECT_EQ(first.text, QStringLiteral("Real Estate Loans"));
    EXPECT_NEAR((first.left - printable.left()) * kMillimetresPerPoint, 10.0, 0.3);
    EXPECT_NEAR((first.top - printable.top()) * kMillimetresPerPoint, 10.0, 0.3);
    EXPECT_EQ(lines[1].text, QStringLiteral("30 Days Late: None"));
    // Entries are indented 5 mm more than their heading.
    EXPECT_NEAR((lines[1].left - printable.left()) * kMillimetresPerPoint, 15.0, 0.3);

    // A 4.5 mm cell for the result against 3.5 mm for every body line.
    const double gradeHeight = (grade.bottom - grade.top) * kMillimetresPerPoint;
    EXPECT_NEAR(gradeHeight, 4.5, 0.3);
    // Stops before the last line, so that every body line is compared with the grade.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const double height = (lines[i].bottom - lines[i].top) * kMillimetresPerPoint;
        EXPECT_NEAR(height, 3.5, 0.3) << lines[i].text.toStdString();
        EXPECT_GT(gradeHeight, height + 0.5) << lines[i].text.toStdString();
    }
}

namespace {
// Two pages of a ruled table, a cell text cut to its column.
PrintLayout twoRuledPages() {
    PrintLayout layout;
    layout.documentName = u"Ruled";
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    for (int page = 0; page < 2; ++page) {
        PrintPage& printed = layout.pages.emplace_back();
        // A top rule and a left rule. The heading is at 13.5 mm and the cell at 23 mm. Only the
        // cell carries 180, the width it is cut to. Page 0's cell is too long, and page 1's is
        // short.
        printed.rules = {{100, -100, 1800, -100}, {100, -100, 100, -290}};
        printed.texts = {
            {110, -135, PrintFont::Title, u"Name", {}},
            {110, -230, PrintFont::Body,
             page == 0 ? u"A name far too long for its column of eighteen millimetres" : u"Short",
             180}};
    }
    return layout;
}
} // namespace

TEST_F(PrintPdfTest, PagesFollowOneAnotherAndCellTextsAreCutToTheirColumn) {
    const QString pdf = folder.filePath(QStringLiteral("Ruled.pdf"));
    PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
    // Runs the layout straight through the print job, with no parent window. The scripted dialog
    // supplies the file.
    RunPrintJob(nullptr, twoRuledPages());
    PrintDialog::clearScript();
    EXPECT_TRUE(messages.empty());

    QProcess pdfinfo;
    // pdfinfo reports the page count and a Title taken from documentName. It is given 30 seconds.
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Ruled\\n"))))
        << info.toStdString();

    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    const QRectF printable = reference.pageLayout().paintRectPoints().toRectF();
    const std::vector<PdfWord> lines = PdfWords(pdf).lines();
    // Both pages' lines at the same heights, so they fall together by height.
    ASSERT_EQ(lines.size(), 2u);
    // pdftotext joins both pages' lines into one line per height, so two lines remain.
    EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("Name Name")));
    EXPECT_NEAR((lines[1].top - printable.top()) * kMillimetresPerPoint, 23.0, 0.3);
    const QString cut = lines[1].text;
    EXPECT_TRUE(cut.startsWith(QStringLiteral("A name far"))) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QStringLiteral("Short"))) << cut.toStdString();
    // The long cell is cut before its last words.
    EXPECT_FALSE(cut.contains(QStringLiteral("eighteen"))) << cut.toStdString();
}

TEST_F(PrintPdfTest, AFileThatCannotBeWrittenShowsEachPrintStepMessage) {
    // The folder does not exist, so the PDF cannot be written.
    const QString pdf = folder.filePath(QStringLiteral("missing/folder/out.pdf"));
    PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
    RunPrintJob(nullptr, twoRuledPages());
    PrintDialog::clearScript();
    std::vector<std::u16string> texts;
    for (const MessageRequest& message : messages) {
        texts.push_back(message.text);
    }
    // StartDoc fails, then EndPage for each of the two pages, then EndDoc. The job runs through
    // both pages, and no step gives a StartPage message.
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Error StartDoc", u"Error EndPage",
                                                  u"Error EndPage", u"Error EndDoc"}));
}

} // namespace tallivant::ui
