/*
 * Logs message boxes and plays back the scripted file choices in order, throwing when none is
 * left.
 */
#include "support/fake_view.h"

#include <stdexcept>

namespace kolbenhub::test {

void MessageLog::Inform(const Message& message) {
    // Called before the message is logged, as the box is still open.
    if (whileOpen) {
        whileOpen(message);
    }
    shown.push_back(message);
}

std::optional<ChosenFile> ScriptedOpenDialog::Choose() {
    ++shown;
    if (answers.empty()) {
        throw std::logic_error("the open-file dialog was shown without a scripted answer");
    }
    std::optional<ChosenFile> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace kolbenhub::test
