#pragma once

#include "core/UserPrompt.h"

#include <QLocale>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

// Answers the program's questions from a script and records every message,
// so a test can check what the user would have seen.
class ScriptedPrompter : public UserPrompt::iPrompter {
public:
  void ShowMessage(const QString& text) override;
  UserPrompt::Button ShowDialog(const UserPrompt::DialogRequest& request) override;

  // Queues the answer to the next question.
  void Answer(UserPrompt::Button button) { mAnswers.push_back(button); }
  // Queues the answer by the caption of the button to press.
  void AnswerCaption(const QString& caption) { mCaptions.push_back(caption); }

  QStringList mMessages;
  std::vector<UserPrompt::DialogRequest> mQuestions;
  std::deque<UserPrompt::Button> mAnswers;
  std::deque<QString> mCaptions;
};

// The prompter installed for the running test; reset before each test.
ScriptedPrompter& Prompter();

class ScriptedPrompterEnvironment : public ::testing::Environment {
public:
  void SetUp() override;
};

// Sets the default locale for the scope of a test.
class LocaleScope {
public:
  explicit LocaleScope(const QLocale& locale) : mPrevious(QLocale()) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(mPrevious); }

private:
  QLocale mPrevious;
};
