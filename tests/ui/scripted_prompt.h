// Answers the dialogs' message boxes from a script and records what they
// asked, with the time since the prompt was installed.
#pragma once

#include "ui/message_prompt.h"

#include <QElapsedTimer>

#include <deque>
#include <vector>

struct ScriptedPrompt {
    struct Asked {
        MessageRequest request;
        qint64 atMs;
    };

    // Buttons to press, in order; once used up, OK.
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<Asked> asked;
    QElapsedTimer clock;
    ScopedMessagePrompt scope { [this](QWidget*, const MessageRequest& request) {
        asked.push_back({ request, clock.elapsed() });
        if (answers.empty())
            return QMessageBox::Ok;
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    } };

    ScriptedPrompt() { clock.start(); }
};
