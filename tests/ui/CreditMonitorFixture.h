#pragma once

#include "core/Namespaces.h"
#include "monitor/CCredMonDialog.h"
#include "tests/support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::platform {
class Dialog;
} // namespace tallivant::platform
namespace tallivant::platform {
class ReportList;
} // namespace tallivant::platform

namespace tallivant::ui {

// The fields of the score entry dialog: what it shows, or what a user types
// into it (bureau -1 and a date without a year leave those two as they are).
struct EntryFields {
    int bureau = -1;
    DateTime date{};
    std::u16string name;
    std::u16string score;
    std::u16string notes;
};

// The whole program in a temporary working folder that holds the score log a
// test starts with, showing the Credit Monitor page. Message boxes are recorded
// and answered by `answer` (OK unless a test says otherwise); entry dialogs
// are answered by the script a test installs.
class CreditMonitorFixture : public ProgramFixture {
protected:
    static constexpr Page kMonitorPage = Page::CreditMonitor;

    // Writes monitor.sav (unless bytes is empty) and starts the program on it.
    void start(const std::vector<std::uint8_t>& bytes = {});
    void start(const ScoreCollection& log);

    CCredMonDialog& page();
    ReportList& list();
    std::vector<std::vector<std::u16string>> rows();

    void click(int id);
    void chooseFilter(int index);
    // Clicks a column heading, as the user does.
    void clickHeader(int column);
    // Clicks a row; with control held, adds it to the selection.
    void clickRow(int row, bool control = false);
    void doubleClickRow(int row);

    // Every entry dialog from now on: opened is filled from the dialog as it
    // opens, the typed values are set and OK is pressed once.
    void answerEntryDialog(const EntryFields& typed, EntryFields* opened = nullptr);
    static EntryFields shown(Dialog& dialog);
    static void type(Dialog& dialog, const EntryFields& typed);

    std::vector<std::uint8_t> fileBytes(const std::string& name = "monitor.sav") const;
    std::string path(const std::string& name) const;

    int answerMessage(const MessageRequest& request) override;

    std::function<int(const MessageRequest&)> answer;
    int dialogsOpened = 0;
};

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
ScoreRecord Score(int bureau, DateTime date, std::u16string name, int score, int progress = 0,
                  std::u16string notes = {});

} // namespace tallivant::ui
