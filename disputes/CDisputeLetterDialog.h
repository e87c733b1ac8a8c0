#pragma once

#include "core/Namespaces.h"
#include "disputes/logic/DisputeLetter.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tallivant::disputes {

// Chooses the kind of letter and what goes with it, says who it goes to and
// plainly that the letter is no legal advice, and prints it (or saves it as
// PDF through the print dialog). While the disputes do not allow the kind
// chosen (or a consumer statement is empty or too long), the window says why
// and Print... is disabled.
class CDisputeLetterDialog : public QDialog {
    Q_OBJECT
public:
    // letter: the sender, date and items; the kind and enclosures are chosen
    // here, and the recipient follows the kind. creditors: the creditor log's,
    // where a letter to a creditor finds its address.
    CDisputeLetterDialog(LetterInput letter, std::vector<CreditorContact> creditors,
                         const CalendarDate& today, QWidget* parent = nullptr);

    QComboBox* kindBox() const { return kind_; }
    QCheckBox* enclosureBox(Enclosure enclosure) const;
    QLabel* problemLine() const { return problem_; }
    QPushButton* printButton() const { return print_; }
    // For a method of verification letter: whether its request is added to
    // the log to track.
    QCheckBox* trackBox() const { return track_; }
    // The disputes the requests printed are to be tracked as, if any.
    std::vector<DisputeRecord> requestsToTrack() const;
    // The consumer statement's words, shown for that kind only.
    QPlainTextEdit* statementBox() const { return statement_; }
    // Who the letter of the kind chosen goes to, and where.
    QLabel* recipientLine() const { return to_; }

    void OnPrint();

private:
    // Takes the kind chosen: the recipient it goes to, and why no letter of
    // it can be written (Print... disabled then).
    void takeKind();
    // Why no letter can be written now; empty when one can.
    std::u16string whyNoLetter() const;
    // Grows the window to the height its wrapped lines take at its width.
    void fitHeight();

    LetterInput letter_;
    std::vector<CreditorContact> creditors_;
    CalendarDate today_;
    QComboBox* kind_;
    QLabel* to_;
    QCheckBox* copyOfId_;
    QCheckBox* proofOfAddress_;
    QCheckBox* reportPage_;
    QLabel* statementLabel_;
    QPlainTextEdit* statement_;
    QLabel* problem_;
    QPushButton* print_ = nullptr;
    QCheckBox* track_;
    // Whether a method of verification letter reached a printer.
    bool verificationPrinted_ = false;
};

} // namespace tallivant::disputes
