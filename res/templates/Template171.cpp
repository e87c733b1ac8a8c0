#include "res/templates/Templates.h"

#include "info/logic/Addresses.h"

using namespace ControlFlag;

const DialogTemplate& Template171() {
    constexpr std::uint32_t kLine = Group;
    constexpr std::uint32_t kCentredLine = Group | CenterVertically;
    static const DialogTemplate dialog{
        171,
        330,
        250,
        u"",
        DialogStyle::ChildPage,
        8,
        u"MS Shell Dlg",
        {
            {ControlKind::PushButton, 1000, u"Back", 260, 220, 60, 20, TabStop, u""},
            {ControlKind::GroupBox, -1, u"", 25, 10, 280, 205, 0, u""},
            {ControlKind::StaticText, -1, u"So you have your credit report, now What?", 40, 20, 250,
             8, kCentredLine, u""},
            {ControlKind::StaticText, -1,
             u"Here are some recommendations for making corrections to your credit report:", 40, 30,
             250, 8, kCentredLine, u""},
            {ControlKind::StaticText, -1, u"\u2022   Check your credit report every three months",
             40, 40, 250, 8, kCentredLine, u""},
            {ControlKind::StaticText, -1, u"1.  Visit", 55, 50, 24, 8, kLine, u""},
            {ControlKind::StaticText, -1, u"2.   Choose one of the three credit bureaus", 55, 60,
             220, 8, kLine, u""},
            {ControlKind::StaticText, -1, u"3.   Access your credit report", 55, 70, 220, 8, kLine,
             u""},
            {ControlKind::StaticText, -1,
             u"4. In three months, access the same website and choose another", 55, 80, 212, 8,
             kLine, u""},
            {ControlKind::StaticText, -1, u"credit bureau", 64, 90, 220, 8, kLine, u""},
            {ControlKind::StaticText, 1039, Addresses::kFreeReportSite, 82, 50, 115, 8, kLine, u""},
            {ControlKind::StaticText, -1,
             u"\u2022   Dispute any incorrect information using the credit bureau websites.   "
             u"Each ",
             40, 100, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1,
             u"     bureau has a process for correcting incorrect information.  Bureaus also", 40,
             110, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1,
             u"     organize information that has a negative effect on your credit.", 40, 120, 250,
             8, kLine, u""},
            {ControlKind::StaticText, -1,
             u"        o   Dispute accounts that you did not create or do not recall creating", 40,
             130, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1,
             u"        o   Dispute accounts that have been closed or paid in full", 40, 140, 250, 8,
             kLine, u""},
            {ControlKind::StaticText, -1,
             u"        o   Credit Bureaus have additional reasons for disputing information.", 40,
             150, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1,
             u"             Each bureau may have its own specifications for disputing information",
             40, 160, 250, 8, kLine, u""},
            {ControlKind::StaticText, -1,
             u"        o   If necessary, submit letters to the credit bureaus", 40, 170, 250, 8,
             kLine, u""},
            {ControlKind::StaticText, -1,
             u"Detailed information on disputing credit report information is available at ", 40,
             180, 250, 8, kLine, u""},
            {ControlKind::StaticText, 1044, Addresses::kDisputeGuide, 40, 190, 200, 8, kLine, u""},
            {ControlKind::PushButton, 1001, u"Print...", 50, 220, 60, 20, TabStop, u""},
        },
    };
    return dialog;
}
