#include "support/ScriptedPrompter.h"

namespace {

std::shared_ptr<ScriptedPrompter>& Slot() {
  static std::shared_ptr<ScriptedPrompter> prompter;
  return prompter;
}

// Gives every test a fresh prompter; an unanswered question fails the test.
class FreshPrompterListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Slot() = std::make_shared<ScriptedPrompter>();
    UserPrompt::Install(Slot());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (Slot() && (!Slot()->mAnswers.empty() || !Slot()->mCaptions.empty())) {
      ADD_FAILURE() << "the test scripted answers that no question used";
    }
  }
};

}  // namespace

void ScriptedPrompterEnvironment::SetUp() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPrompterListener);
  Slot() = std::make_shared<ScriptedPrompter>();
  UserPrompt::Install(Slot());
}

ScriptedPrompter& Prompter() { return *Slot(); }

void ScriptedPrompter::ShowMessage(const QString& text) { mMessages.append(text); }

UserPrompt::Button ScriptedPrompter::ShowDialog(const UserPrompt::DialogRequest& request) {
  mQuestions.push_back(request);
  if (!mCaptions.empty()) {
    const QString caption = mCaptions.front();
    mCaptions.pop_front();
    if (caption == request.mDefaultButton) return UserPrompt::Button::Default;
    if (caption == request.mAlternateButton) return UserPrompt::Button::Alternate;
    if (caption == request.mCancelButton) return UserPrompt::Button::Cancel;
    ADD_FAILURE() << "no button captioned " << caption.toStdString() << " in: " << request.mMessage.toStdString();
    return UserPrompt::Button::None;
  }
  if (mAnswers.empty()) {
    ADD_FAILURE() << "unexpected question: " << request.mMessage.toStdString();
    return request.mCancelButton.isEmpty() ? UserPrompt::Button::None : UserPrompt::Button::Cancel;
  }
  const UserPrompt::Button answer = mAnswers.front();
  mAnswers.pop_front();
  return answer;
}
