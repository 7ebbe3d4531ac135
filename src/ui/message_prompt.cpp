#include "message_prompt.h"

#include "ui/title_width.h"

#include <utility>

namespace {

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const MessageRequest& request)
{
    QMessageBox box(request.icon, request.title.isEmpty() ? kAppTitle : request.title, request.text,
        request.buttons, parent);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    WidenForTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

MessagePrompt& CurrentPrompt()
{
    static MessagePrompt prompt = ShowMessageBox;
    return prompt;
}

} // namespace

QMessageBox::StandardButton AskUser(QWidget* parent, const MessageRequest& request)
{
    return CurrentPrompt()(parent, request);
}

ScopedMessagePrompt::ScopedMessagePrompt(MessagePrompt prompt)
    : m_previous(std::exchange(CurrentPrompt(), std::move(prompt)))
{
}

ScopedMessagePrompt::~ScopedMessagePrompt() { CurrentPrompt() = std::move(m_previous); }
