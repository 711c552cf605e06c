/*
 * Hands out scripted file choices front to back, one per showing, and throws once they run out.
 */
#include "support/fake_dialogs.h"

#include <stdexcept>

namespace kolbenhub::test {

std::optional<ChosenFile> ScriptedOpenDialog::ChooseSaveGame() {
    // Counted before the check, so a showing without an answer counts too.
    ++shown;
    if (answers.empty()) {
        throw std::logic_error("the open-file dialog was shown without a scripted answer");
    }
    std::optional<ChosenFile> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace kolbenhub::test
