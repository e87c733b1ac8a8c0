/*
 * Tests the four information pages inside the host: their texts and fonts, that texts fit their
 * boxes, that links open their addresses and underline under the pointer, the help page's line
 * naming the logs folder, and printing. Links are opened into a UrlRecorder that each InfoPages
 * test owns, so no browser starts. Printing runs through PrintDialog's script hook, which hands
 * the page a PrintRecorder or a cancel, and the recorder's calls are checked afterwards. The
 * tables kTexts, kLinks and kPrintButtons drive the loops, keyed by page and control id.
 */
#include "HostFixture.h"

#include "common/HyperlinkLabel.h"
#include "info/BureausTemplate.h"
#include "info/CHelpDialog.h"
#include "info/CreditDisputesTemplate.h"
#include "info/HelpTemplate.h"
#include "info/InfoTemplate.h"
#include "platform/PrintDialog.h"
#include "platform/StaticText.h"
#include "tests/support/PrintRecorder.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
// Stands in for the browser: records what the pages ask to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Registering this object for the four schemes makes QDesktopServices::openUrl call the
    // openUrl slot by name instead of starting a browser; that is why it is a slot and the class
    // has Q_OBJECT.
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
        }
    }
    // Removing the handlers keeps later openUrl calls from reaching this object after it is
    // destroyed.
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    std::vector<QString> opened;

public slots:
    // Stores the URL as QUrl prints it, so expected strings in kLinks carry the scheme.
    void openUrl(const QUrl& url) { opened.push_back(url.toString()); }
};

class InfoPages : public HostFixture {
protected:
    StaticText* label(Page page, int id) { return host().page(page).itemAs<StaticText>(id); }

    // Moves the pointer to a point of a control, in the control's coordinates.
    void pointAt(QWidget* control, QPoint point) {
        // Moving over the host, at the point mapped into host coordinates, lets Qt send the
        // control its enter and leave events; processEvents delivers them before the test reads
        // the font.
        QTest::mouseMove(&host(), control->mapTo(&host(), point));
        QApplication::processEvents();
    }

    UrlRecorder browser;
};

// Every link on these pages is painted in this colour; ordinary labels must differ from it.
const QColor kLinkColour(0, 0, 192);
constexpr int kHeadingPixels = 19; // 14 points at 96 pixels per inch

// One expected text: heading true expects kHeadingPixels, false the 11 pixel body size.
struct Text {
    Page page;
    int id;
    const char16_t* text;
    bool heading;
};

const Text kTexts[] = {
    {Page::Bureaus, BureausId::Introduction,
     u"The following information can be used to request a copy of your credit report from each "
     u"of the three major credit bureaus:",
     true},
    {Page::Bureaus, BureausId::EquifaxLink, u"www.equifax.com", false},
    {Page::Bureaus, BureausId::ExperianLink, u"www.experian.com", false},
    {Page::Bureaus, BureausId::TransUnionLink, u"www.transunion.com", false},
    {Page::CreditInfo, InfoId::FreeReportLink, u"http://www.annualcreditreport.com", false},
    {Page::Disputes, CreditDisputesId::FreeReportLink, u"http://www.annualcreditreport.com", false},
    {Page::Disputes, CreditDisputesId::DisputeGuideLink,
     u"http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm", false},
    {Page::Help, HelpId::Questions, u"For Questions about using Tallivant,", true},
    {Page::Help, HelpId::EmailUsAt, u"email us at", true},
    {Page::Help, HelpId::OrVisit, u"or visit", true},
    {Page::Help, HelpId::SupportEmailLink, u"support@tallivant.example", true},
    {Page::Help, HelpId::ProductSiteLink, u"www.tallivant.example", true},
};

// A link and the single address one click on it must open.
struct Link {
    Page page;
    int id;
    const char* opens; // null: the link has no action
};

// The four information pages, each with its Print... button.
struct PrintButton {
    Page page;
    int id;
};
// Used where every page with a Print button must be visited: the wrap test and the cancel test.
constexpr PrintButton kPrintButtons[] = {
    {Page::Bureaus, BureausId::Print},
    {Page::CreditInfo, InfoId::Print},
    {Page::Disputes, CreditDisputesId::Print},
    {Page::Help, HelpId::Print},
};

const Link kLinks[] = {
    {Page::Bureaus, BureausId::EquifaxLink, "http://www.equifax.com"},
    {Page::Bureaus, BureausId::ExperianLink, "http://www.experian.com"},
    {Page::Bureaus, BureausId::TransUnionLink, "http://www.transunion.com"},
    {Page::CreditInfo, InfoId::FreeReportLink, "http://www.annualcreditreport.com"},
    {Page::Disputes, CreditDisputesId::FreeReportLink, "http://www.annualcreditreport.com"},
    {Page::Disputes, CreditDisputesId::DisputeGuideLink,
     "http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm"},
    {Page::Help, HelpId::SupportEmailLink, nullptr},
    {Page::Help, HelpId::ProductSiteLink, "http://www.tallivant.example"},
};
} // namespace

TEST_F(InfoPages, ShowTheirTextsInTheirFonts) {
    for (const Text& t : kTexts) {
        SCOPED_TRACE(testing::Message() << "page " << t.page << " control " << t.id);
        auto& page = host().page(t.page);
        EXPECT_EQ(page.itemText(t.id), t.text);
        EXPECT_EQ(page.item(t.id)->font().pixelSize(), t.heading ? kHeadingPixels : 11);
    }
    // The information text is set whole; the box wraps it.
    const std::u16string info = host().page(Page::CreditInfo).itemText(InfoId::Information);
    // The information text is checked by length, its opening words and the absence of carriage
    // returns, not in full.
    EXPECT_EQ(info.size(), 1257u);
    EXPECT_EQ(info.substr(0, 31), u"    In financial terms, credit ");
    EXPECT_EQ(info.find(u"\r"), std::u16string::npos);
    EXPECT_TRUE(label(Page::CreditInfo, InfoId::Information)->wordWrap());
}

TEST_F(InfoPages, WrappedTextsFitTheirBoxes) {
    // A line that wrapped would lose its end below its one-line box.
    for (const PrintButton& shown : kPrintButtons) {
        // Switching first shows the page, so its labels are measured at their shown sizes.
        host().SwitchPage(shown.page);
        for (QLabel* text : host().page(shown.page).findChildren<QLabel*>()) {
            SCOPED_TRACE(text->text().toStdString());
            // A wrapping label needs its wrapped height within its box; any other label needs its
            // one-line hint within its width, else its end is cut off.
            if (text->wordWrap()) {
                EXPECT_LE(text->heightForWidth(text->width()), text->height());
            } else {
                EXPECT_LE(text->sizeHint().width(), text->width());
            }
        }
    }
}

TEST_F(InfoPages, LinksOpenTheirAddressesWhenClicked) {
    for (const Link& link : kLinks) {
        SCOPED_TRACE(testing::Message() << "page " << link.page << " control " << link.id);
        host().SwitchPage(link.page);
        // Cleared per link, so each check sees only this click's opens.
        browser.opened.clear();
        QTest::mouseClick(label(link.page, link.id), Qt::LeftButton);
        QApplication::processEvents();
        // The support email link opens nothing; every other link opens exactly one address, and no
        // link moves the host off its page.
        if (link.opens == nullptr) {
            EXPECT_TRUE(browser.opened.empty());
        } else {
            EXPECT_EQ(browser.opened, std::vector<QString>{QString::fromLatin1(link.opens)});
        }
        EXPECT_EQ(host().visiblePage(), link.page);
    }
    // An ordinary label is no link.
    browser.opened.clear();
    host().SwitchPage(Page::Help);
    // OrVisit is a plain label, so clicking it opens nothing and raises no message box.
    QTest::mouseClick(label(Page::Help, HelpId::OrVisit), Qt::LeftButton);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(InfoPages, LinksUnderlineWhileThePointerIsOverThem) {
    for (const Link& link : kLinks) {
        SCOPED_TRACE(testing::Message() << "page " << link.page << " control " << link.id);
        host().SwitchPage(link.page);
        StaticText* text = label(link.page, link.id);
        const QFont plain = text->font();
        EXPECT_FALSE(plain.underline());
        EXPECT_EQ(text->palette().color(QPalette::WindowText), kLinkColour);
        EXPECT_EQ(text->cursor().shape(), Qt::PointingHandCursor);

        const QRect r = text->rect();
        // Four points 4 pixels beyond the middle of each edge; a 100 by 14 label gives (-4, 7),
        // (104, 7), (50, -4) and (50, 18).
        const QPoint outside[] = {{-4, r.center().y()},
                                  {r.width() + 4, r.center().y()},
                                  {r.center().x(), -4},
                                  {r.center().x(), r.height() + 4}};
        for (const QPoint& away : outside) {
            // The pointer returns to the centre before each exit, so every away point tests a
            // fresh leave from an underlined link.
            pointAt(text, r.center());
            EXPECT_TRUE(text->font().underline());
            // The underlined copy of the font it had: size and face unchanged.
            EXPECT_EQ(text->font().pixelSize(), plain.pixelSize());
            EXPECT_EQ(text->font().family(), plain.family());
            EXPECT_EQ(text->palette().color(QPalette::WindowText), kLinkColour);
            // The page's other links stay as they were.
            for (const Link& other : kLinks) {
                if (other.page == link.page && other.id != link.id) {
                    EXPECT_FALSE(label(other.page, other.id)->font().underline()) << other.id;
                }
            }
            pointAt(text, away);
            EXPECT_FALSE(text->font().underline()) << away.x() << "," << away.y();
            // Leaving must restore the exact plain font, not just clear the underline.
            EXPECT_EQ(text->font(), plain);
        }
    }
}

TEST_F(InfoPages, HelpShowsTheFolderOfTheLogs) {
    // The page is made when first shown, in whatever folder the program runs.
    const QString deep = folder.filePath(QStringLiteral("Logs of the household/") +
                                         QString(120, u'x') + QStringLiteral("/Tallivant"));
    // The fixture's folder is expected to show whole; deep adds a 120 character name so its line
    // must be shortened.
    const struct {
        QString folder;
        bool whole; // shown whole, else shortened in the middle
    } cases[] = {{folder.path(), true}, {deep, false}};
    for (const auto& c : cases) {
        // A fresh CHelpDialog per case, built after the folder becomes current, so each dialog
        // reads its own case's folder.
        ASSERT_TRUE(QDir().mkpath(c.folder));
        ASSERT_TRUE(QDir::setCurrent(c.folder));
        CHelpDialog help;
        help.Create();
        const QString text = QString::fromStdU16String(help.itemText(HelpId::LogsFolder));
        const QStringList lines = text.split(u'\n');
        ASSERT_EQ(lines.size(), 2) << text.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Your logs are kept in the folder"));
        auto* line = help.itemAs<QLabel>(HelpId::LogsFolder);
        // The second line must fit the label's contents width in its own font, whether whole or
        // shortened.
        EXPECT_LE(line->fontMetrics().horizontalAdvance(lines[1]), line->contentsRect().width());
        if (c.whole) {
            EXPECT_EQ(lines[1], c.folder);
        } else {
            // A shortened line keeps the first five characters of the fixture folder and the final
            // /Tallivant, and contains the ellipsis U+2026.
            EXPECT_TRUE(lines[1].startsWith(folder.path().left(5))) << lines[1].toStdString();
            EXPECT_TRUE(lines[1].endsWith(QStringLiteral("/Tallivant"))) << lines[1].toStdString();
            EXPECT_TRUE(lines[1].contains(QChar(0x2026))) << lines[1].toStdString();
        }
        // The whole folder for whoever points at it or listens.
        EXPECT_EQ(line->toolTip(), c.folder);
        EXPECT_EQ(line->accessibleName(),
                  QStringLiteral("Your logs are kept in the folder ") + c.folder);
    }
}

TEST_F(InfoPages, OrdinaryLabelsKeepTheirColours) {
    for (int id : {HelpId::Questions, HelpId::EmailUsAt, HelpId::OrVisit}) {
        // Plain labels on the help page take neither the link colour nor the pointing-hand cursor.
        EXPECT_NE(label(Page::Help, id)->palette().color(QPalette::WindowText), kLinkColour) << id;
        EXPECT_NE(label(Page::Help, id)->cursor().shape(), Qt::PointingHandCursor) << id;
    }
    EXPECT_NE(label(Page::CreditInfo, InfoId::Information)->palette().color(QPalette::WindowText),
              kLinkColour);
}

TEST_F(InfoPages, ALinkLeftUnderTheHiddenPageComesBackPlain) {
    host().SwitchPage(Page::Bureaus);
    StaticText* text = label(Page::Bureaus, BureausId::ExperianLink);
    pointAt(text, text->rect().center());
    ASSERT_TRUE(text->font().underline());
    // Hiding the page must clear the underline while the pointer has not moved off the link; after
    // the pointer moves away and the page returns, it stays plain.
    host().SwitchPage(Page::Menu);
    EXPECT_FALSE(text->font().underline());
    QTest::mouseMove(&host(), QPoint(5, 5));
    host().SwitchPage(Page::Bureaus);
    EXPECT_FALSE(text->font().underline());
}

TEST_F(InfoPages, PrintSendsEachPagesFixedLinesToTheChosenPrinter) {
    // Per page: documentName is the StartDoc text, lines the number of TextOut calls, weight the
    // font weight of every line, last the final line printed.
    const struct {
        Page page;
        int print;
        const char16_t* documentName;
        std::size_t lines;
        int weight;
        const char16_t* last;
    } printouts[] = {
        {Page::Bureaus, BureausId::Print, u"Bureaus", 12, 500, u"Phone: 1-800-888-4213"},
        {Page::CreditInfo, InfoId::Print, u"Info", 19, 500,
         u"Visit http://www.annualcreditreport.com to access your credit report for free."},
        {Page::Disputes, CreditDisputesId::Print, u"Disputes", 18, 500,
         u"http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm"},
        {Page::Help, HelpId::Print, u"Help", 5, 700, u"www.tallivant.example"},
    };
    for (const auto& p : printouts) {
        SCOPED_TRACE(testing::Message() << "page " << p.page);
        host().SwitchPage(p.page);
        // A fresh recorder per page keeps counts from adding up; the script answers the print
        // dialog with it, and clearing the script after the click leaves later dialogs unscripted.
        auto printer = std::make_shared<PrintRecorder>();
        PrintDialog::setScript([printer] { return PrintDialogChoice::device(printer); });
        host().page(p.page).itemAs<QPushButton>(p.print)->click();
        PrintDialog::clearScript();

        const auto docs = printer->callsOf(PrintCallKind::StartDoc);
        ASSERT_EQ(docs.size(), 1u);
        EXPECT_EQ(docs[0].text, p.documentName);
        const auto texts = printer->callsOf(PrintCallKind::TextOut);
        // Asserting the count first means an empty list never reaches texts.back().
        ASSERT_EQ(texts.size(), p.lines);
        EXPECT_EQ(texts.back().text, p.last);
        for (const PrintCall& call : texts) {
            EXPECT_EQ(call.font.weight, p.weight);
        }
        EXPECT_EQ(printer->callsOf(PrintCallKind::EndDoc).size(), 1u);
        // Printing must leave the page in place and raise no message box.
        EXPECT_EQ(host().visiblePage(), p.page);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(InfoPages, CancellingThePrintDialogPrintsNothing) {
    int asked = 0;
    // The script counts each time the dialog is asked and cancels every time.
    PrintDialog::setScript([&asked] {
        ++asked;
        return PrintDialogChoice::cancel();
    });
    for (const PrintButton& button : kPrintButtons) {
        host().SwitchPage(button.page);
        host().page(button.page).itemAs<QPushButton>(button.id)->click();
    }
    PrintDialog::clearScript();
    // 4 means each Print button asked once; a cancel must print and report nothing.
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(messages.empty());
}

} // namespace tallivant::ui

#include "InfoPagesTest.moc"
