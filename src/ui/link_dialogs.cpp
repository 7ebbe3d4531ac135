#include "link_dialogs.h"

#include "ui/clone_dialog.h"
#include "ui/port_dialog.h"

bool SerialLinkDialogs::RunClone(CloneDirection direction, int port, MemoryImage& image,
    bool verify, Language language, QWidget* parent)
{
    CloneDialog dialog({ kZq614, direction, port, verify, language }, image, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool SerialLinkDialogs::RunShownWrite(int port, const MemoryImage& image, bool verify,
    const WritePreview& preview, Language language, QWidget* parent)
{
    MemoryImage sent = image;
    CloneDialog dialog(
        { kZq614, CloneDirection::kWrite, port, verify, language, &preview }, sent, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<int> SerialLinkDialogs::RunPortDialog(int port, Language language, QWidget* parent)
{
    PortDialog dialog(port, language, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ChosenPort();
}
