#include "app/CTallivantApp.h"

#include "app/CTallivantDlg.h"

bool CTallivantApp::InitInstance() {
    CTallivantDlg host;
    host.DoModal();
    return false;
}
