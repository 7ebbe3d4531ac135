#include "link_dialogs.h"

#include "link/com_form.h"
#include "link/frm_clone.h"

bool SerialLinkDialogs::RunClone(E2prom& image, bool verify, QWidget* parent)
{
    frmClone dialog(image, verify, parent);
    dialog.exec();
    return dialog.Completed();
}

void SerialLinkDialogs::RunPortDialog(QLabel* portPanel, QWidget* parent)
{
    ComForm dialog(portPanel, parent);
    dialog.exec();
}
