#include "link_dialogs.h"

#include "core/app_state.h"
#include "link/com_form.h"
#include "link/frm_clone.h"

// The clone and port dialogs still take the port, the direction and the
// language from app_state; they are handed over there until the dialogs take
// them as parameters.
namespace {

void HandOver(int port, Language language)
{
    gbytCommPort = static_cast<std::uint8_t>(port);
    gbytLanguage = language == Language::kChinese ? kChinese : kEnglish;
}

} // namespace

bool SerialLinkDialogs::RunClone(CloneDirection direction, int port, MemoryImage& image,
    bool verify, Language language, QWidget* parent)
{
    HandOver(port, language);
    gbytCloneMode = direction == CloneDirection::kRead ? kCloneRead : kCloneWrite;
    frmClone dialog(image, verify, parent);
    dialog.exec();
    return dialog.Completed();
}

std::optional<int> SerialLinkDialogs::RunPortDialog(int port, Language language, QWidget* parent)
{
    HandOver(port, language);
    ComForm dialog(nullptr, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return gbytCommPort;
}
