#pragma once

#include "core/Namespaces.h"
#include "platform/Dialog.h"
#include "tests/inquiries/InquiryLog.h"

namespace tallivant::inquiries {

using namespace test_support;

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

} // namespace tallivant::inquiries
