#include "HostFixture.h"

#include "common/HyperlinkLabel.h"
#include "core/PrintRecorder.h"
#include "platform/PrintDialog.h"
#include "platform/StaticText.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <string>
#include <vector>

namespace {
// Stands in for the browser: records what the pages ask to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
        }
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    std::vector<QString> opened;

public slots:
    void openUrl(const QUrl& url) { opened.push_back(url.toString()); }
};

class InfoPages : public HostFixture {
protected:
    StaticText* label(int page, int id) { return host().page(page).itemAs<StaticText>(id); }

    // Moves the pointer to a point of a control, in the control's coordinates.
    void pointAt(QWidget* control, QPoint point) {
        QTest::mouseMove(&host(), control->mapTo(&host(), point));
        QApplication::processEvents();
    }

    UrlRecorder browser;
};

const QColor kLinkColour(0, 0, 192);
constexpr int kHeadingPixels = 19; // 14 points at 96 pixels per inch

struct Text {
    int page;
    int id;
    const char16_t* text;
    bool heading;
};

const Text kTexts[] = {
    {5, 1041,
     u"The following information can be used to request a copy of your credit report from each "
     u"of the three major credit bureaus:",
     true},
    {5, 1035, u"www.equifax.com", false},
    {5, 1036, u"www.experian.com", false},
    {5, 1037, u"www.transunion.com", false},
    {6, 1039, u"http://www.annualcreditreport.com", false},
    {8, 1039, u"http://www.annualcreditreport.com", false},
    {8, 1044, u"http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm", false},
    {9, 1045, u"For Questions about using Tallivant,", true},
    {9, 1046, u"email us at", true},
    {9, 1047, u"or visit", true},
    {9, 1049, u"support@tallivant.example", true},
    {9, 1050, u"www.tallivant.example", true},
};

struct Link {
    int page;
    int id;
    const char* opens; // null: the link has no action
};

const Link kLinks[] = {
    {5, 1035, "http://www.equifax.com"},
    {5, 1036, "http://www.experian.com"},
    {5, 1037, "http://www.transunion.com"},
    {6, 1039, "http://www.annualcreditreport.com"},
    {8, 1039, "http://www.annualcreditreport.com"},
    {8, 1044, "http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm"},
    {9, 1049, nullptr},
    {9, 1050, "http://www.tallivant.example"},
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
    const std::u16string info = host().page(6).itemText(1038);
    EXPECT_EQ(info.size(), 1257u);
    EXPECT_EQ(info.substr(0, 31), u"    In financial terms, credit ");
    EXPECT_EQ(info.find(u"\r"), std::u16string::npos);
    EXPECT_TRUE(label(6, 1038)->wordWrap());
}

TEST_F(InfoPages, WrappedTextsFitTheirBoxes) {
    // A line that wrapped would lose its end below its one-line box.
    for (int pageNumber : {5, 6, 8, 9}) {
        host().SwitchPage(pageNumber);
        for (QLabel* text : host().page(pageNumber).findChildren<QLabel*>()) {
            SCOPED_TRACE(text->text().toStdString());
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
        browser.opened.clear();
        QTest::mouseClick(label(link.page, link.id), Qt::LeftButton);
        QApplication::processEvents();
        if (link.opens == nullptr) {
            EXPECT_TRUE(browser.opened.empty());
        } else {
            EXPECT_EQ(browser.opened, std::vector<QString>{QString::fromLatin1(link.opens)});
        }
        EXPECT_EQ(host().visiblePage(), link.page);
    }
    // An ordinary label is no link.
    browser.opened.clear();
    host().SwitchPage(9);
    QTest::mouseClick(label(9, 1047), Qt::LeftButton);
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
        const QPoint outside[] = {{-4, r.center().y()},
                                  {r.width() + 4, r.center().y()},
                                  {r.center().x(), -4},
                                  {r.center().x(), r.height() + 4}};
        for (const QPoint& away : outside) {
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
            EXPECT_EQ(text->font(), plain);
        }
    }
}

TEST_F(InfoPages, OrdinaryLabelsKeepTheirColours) {
    for (int id : {1045, 1046, 1047}) {
        EXPECT_NE(label(9, id)->palette().color(QPalette::WindowText), kLinkColour) << id;
        EXPECT_NE(label(9, id)->cursor().shape(), Qt::PointingHandCursor) << id;
    }
    EXPECT_NE(label(6, 1038)->palette().color(QPalette::WindowText), kLinkColour);
}

TEST_F(InfoPages, ALinkLeftUnderTheHiddenPageComesBackPlain) {
    host().SwitchPage(5);
    StaticText* text = label(5, 1036);
    pointAt(text, text->rect().center());
    ASSERT_TRUE(text->font().underline());
    host().SwitchPage(0);
    EXPECT_FALSE(text->font().underline());
    QTest::mouseMove(&host(), QPoint(5, 5));
    host().SwitchPage(5);
    EXPECT_FALSE(text->font().underline());
}

TEST_F(InfoPages, PrintSendsEachPagesFixedLinesToTheChosenPrinter) {
    const struct {
        int page;
        const char16_t* documentName;
        std::size_t lines;
        int weight;
        const char16_t* last;
    } printouts[] = {
        {5, u"Bureaus", 12, 500, u"Phone: 1-800-888-4213"},
        {6, u"Info", 19, 500,
         u"Visit http://www.annualcreditreport.com to access your credit report for free."},
        {8, u"Disputes", 18, 500, u"http://www.ftc.gov/bcp/edu/pubs/consumer/credit/cre21.htm"},
        {9, u"Help", 5, 700, u"www.tallivant.example"},
    };
    for (const auto& p : printouts) {
        SCOPED_TRACE(testing::Message() << "page " << p.page);
        host().SwitchPage(p.page);
        auto printer = std::make_shared<PrintRecorder>();
        PrintDialog::setScript([printer] { return PrintDialogChoice::device(printer); });
        host().page(p.page).itemAs<QPushButton>(1001)->click();
        PrintDialog::clearScript();

        const auto docs = printer->callsOf(PrintCallKind::StartDoc);
        ASSERT_EQ(docs.size(), 1u);
        EXPECT_EQ(docs[0].text, p.documentName);
        const auto texts = printer->callsOf(PrintCallKind::TextOut);
        ASSERT_EQ(texts.size(), p.lines);
        EXPECT_EQ(texts.back().text, p.last);
        for (const PrintCall& call : texts) {
            EXPECT_EQ(call.font.weight, p.weight);
        }
        EXPECT_EQ(printer->callsOf(PrintCallKind::EndDoc).size(), 1u);
        EXPECT_EQ(host().visiblePage(), p.page);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(InfoPages, CancellingThePrintDialogPrintsNothing) {
    int asked = 0;
    PrintDialog::setScript([&asked] {
        ++asked;
        return PrintDialogChoice::cancel();
    });
    for (int page : {5, 6, 8, 9}) {
        host().SwitchPage(page);
        host().page(page).itemAs<QPushButton>(1001)->click();
    }
    PrintDialog::clearScript();
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(messages.empty());
}

#include "InfoPagesTest.moc"
