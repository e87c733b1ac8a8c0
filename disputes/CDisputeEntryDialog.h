#pragma once

#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tallivant::disputes {

// The window in which one dispute is typed or changed, for Add and Edit alike.
// OK writes every field into the record it was given unless a value is
// refused: then the box that holds it says why and keeps the focus. Dates may
// be left empty, so they are typed as text in the locale's order.
class CDisputeEntryDialog : public QDialog {
    Q_OBJECT
public:
    // record: shown when the window opens and filled on OK; not owned.
    // creditors: the creditor log's names, offered as the creditor and as a
    // recipient besides the three bureaus.
    CDisputeEntryDialog(DisputeRecord* record, const std::vector<std::u16string>& creditors,
                        const CalendarDate& today, QWidget* parent = nullptr);

    // The boxes, for tests that type as a user would.
    QComboBox* recipientBox() const { return recipient_; }
    QComboBox* creditorBox() const { return creditor_; }
    QLineEdit* accountBox() const { return account_; }
    QComboBox* kindBox() const { return kind_; }
    QComboBox* chapterBox() const { return chapter_; }
    QPlainTextEdit* reasonBox() const { return reason_; }
    QLineEdit* dateSentBox() const { return sent_; }
    QLineEdit* dateReceivedBox() const { return received_; }
    QComboBox* statusBox() const { return status_; }
    QLineEdit* dueDateBox() const { return due_; }
    QLineEdit* delinquencyBox() const { return delinquency_; }
    QCheckBox* freeReportBox() const { return freeReport_; }
    QCheckBox* moreInformationBox() const { return moreInformation_; }
    QLineEdit* moreInformationSentBox() const { return moreInformationSent_; }
    // The name of the item's date box, which follows the kind of item.
    QLabel* itemDateLabel() const { return itemDateLabel_; }
    // How the due date is counted from what is typed.
    QLabel* clockNote() const { return clockNote_; }
    QLineEdit* correctToBox() const { return correctTo_; }
    QLineEdit* confirmationBox() const { return confirmation_; }
    QLineEdit* validationNoticeBox() const { return validationNotice_; }

    // Offers to send the dispute to all three bureaus at once (for Add).
    void offerAllBureaus();
    QCheckBox* allBureausBox() const { return allBureaus_; }
    // Whether OK was pressed with all three bureaus ticked: the record then
    // holds the dispute for any one of them.
    bool allBureaus() const;

    void accept() override;

private:
    // The date a box holds: none when it is empty, false when it is no date
    // (the box then says so).
    bool readDate(QLineEdit* box, std::optional<CalendarDate>& date);
    // The due date the dates and ticks give, shown in the due box's hint, and
    // how it is counted; the item's date box named for the kind.
    void showCountedDue();

    DisputeRecord* record_;
    CalendarDate today_;
    QComboBox* recipient_;
    QComboBox* creditor_;
    QLineEdit* account_;
    QComboBox* kind_;
    QComboBox* chapter_;
    QPlainTextEdit* reason_;
    QLineEdit* sent_;
    QLineEdit* received_;
    QComboBox* method_;
    QLineEdit* tracking_;
    QCheckBox* freeReport_;
    QCheckBox* moreInformation_;
    QLineEdit* moreInformationSent_;
    QLineEdit* due_;
    QComboBox* status_;
    QLineEdit* answered_;
    QLineEdit* delinquency_;
    QLabel* itemDateLabel_;
    QLabel* clockNote_;
    QPlainTextEdit* notes_;
    // What letters ask be done, the report's number, the collector's notice.
    QLineEdit* correctTo_;
    QLineEdit* confirmation_;
    QLineEdit* validationNotice_;
    QCheckBox* allBureaus_;
    QFormLayout* form_ = nullptr;
};

} // namespace tallivant::disputes
