#pragma once

#include "platform/Dialog.h"
#include "tests/inquiries/InquiryLog.h"

// One inquiry typed or changed: shows the record and fills it on OK.
class CInquiryEntryDialog : public Dialog {
    Q_OBJECT
public:
    explicit CInquiryEntryDialog(InquiryRecord* record, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    InquiryRecord* record_;
};
