#pragma once

#include "disputes/logic/DisputeLetter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

// Chooses the kind of letter and what goes with it, says who it goes to and
// plainly that the letter is no legal advice, and prints it (or saves it as
// PDF through the print dialog). A kind of letter the disputes do not allow
// is refused in the window with the reason.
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
    // Who the letter of the kind chosen goes to, and where.
    QLabel* recipientLine() const { return to_; }

    void OnPrint();

private:
    // Takes the kind chosen: the recipient it goes to, the reason none can be
    // written cleared until the next print.
    void takeKind();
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
    QLabel* problem_;
};
