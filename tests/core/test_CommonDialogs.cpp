/*
 * Runs the ready-made question dialogs against scripted answers and checks the number each returns
 * for each button, then the captions, title and message that the prompter received.
 */
#include "core/CommonDialogs.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

TEST(CommonDialogs, ButtonsAndAnswers) {
  using B = UserPrompt::Button;
  using Dialog = qint64 (*)(const QString&, const QString&, const QString&, qint64);
  struct Case {
    const char* mName;
    Dialog mDialog;
    const char *mDefault, *mAlternate, *mCancel;
    qint64 mOnDefault, mOnAlternate, mOnCancel;
  };
  // The three numbers in a row are the results for the default, alternate and cancel buttons. NY
  // puts "Yes" on the cancel button, so cancelling there returns 1, while in the other dialogs it
  // returns 0.
  const Case cases[] = {
      {"YNC", CommonDialogs::YNCDialog, "Yes", "No", "Cancel", 1, 2, 0},
      {"NY", CommonDialogs::NYDialog, "No", "", "Yes", 0, 0, 1},
      {"YN", CommonDialogs::YNDialog, "Yes", "", "No", 1, 0, 0},
      {"SDC", CommonDialogs::SDCDialog, "Save", "Discard", "Cancel", 1, 2, 0},
      {"OC", CommonDialogs::OCDialog, "OK", "", "Cancel", 1, 0, 0},
  };
  for (const Case& c : cases) {
    // An answer of None returns 0 in every dialog.
    const std::pair<B, qint64> answers[] = {
        {B::Default, c.mOnDefault}, {B::Alternate, c.mOnAlternate}, {B::Cancel, c.mOnCancel}, {B::None, 0}};
    for (const auto& [button, expected] : answers) {
      Prompter().Answer(button);
      EXPECT_EQ(c.mDialog("Title", "Message", "", 0), expected) << c.mName << " " << int(button);
    }
    const UserPrompt::DialogRequest& asked = Prompter().mQuestions.back();
    EXPECT_EQ(asked.mDefaultButton, c.mDefault) << c.mName;
    EXPECT_EQ(asked.mAlternateButton, c.mAlternate) << c.mName;
    EXPECT_EQ(asked.mCancelButton, c.mCancel) << c.mName;
    EXPECT_EQ(asked.mTitle, "Title");
    EXPECT_EQ(asked.mMessage, "Message");
  }
}
