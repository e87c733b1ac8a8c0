#pragma once

#include "disputes/logic/DisputeLetter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

// Chooses the kind of letter and what goes with it, says plainly that the
// letter is no legal advice, and prints it (or saves it as PDF through the
// print dialog). A kind of letter the disputes do not allow is refused in the
// window with the reason.
class CDisputeLetterDialog : public QDialog {
    Q_OBJECT
public:
    // letter: the sender, date, recipient and items; the kind and enclosures
    // are chosen here.
    CDisputeLetterDialog(LetterInput letter, const CalendarDate& today, QWidget* parent = nullptr);

    QComboBox* kindBox() const { return kind_; }
    QCheckBox* enclosureBox(Enclosure enclosure) const;
    QLabel* problemLine() const { return problem_; }

    void OnPrint();

private:
    LetterInput letter_;
    CalendarDate today_;
    QComboBox* kind_;
    QCheckBox* copyOfId_;
    QCheckBox* proofOfAddress_;
    QCheckBox* reportPage_;
    QLabel* problem_;
};
