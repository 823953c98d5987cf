#include "WindowFixture.h"
#include "app/basMain.h"
#include "support/ScriptedPrompter.h"
#include "ui/MenuItemExt.h"

#include <QPointer>
#include <functional>

namespace {

// A data window that asks before it closes, as the client windows do; it
// works on the client current at its opening, as the program opens them.
class DataWindow : public baseUserDataWindow {
public:
  DataWindow() : baseUserDataWindow(basMain::User()) {
    SetBounds(100, 100, 400, 300);
    setAttribute(Qt::WA_DeleteOnClose, false);  // the tests look at it after it closed
  }
  QString Name() const override { return "frmData"; }
  void Edit() override { FormChanged(); }
  bool IsFormValid() override { return mValid; }
  void Undo() override { ++mUndone; }

  bool mValid = true;
  bool mFailToSave = false;
  int mSaved = 0, mUndone = 0, mToolbarUpdates = 0;

protected:
  bool Event_CancelClose(bool) override { return !IsFormChangeable(); }
  bool SaveData() override {
    if (mFailToSave) throw RuntimeException(42, "disk full");
    ++mSaved;
    mbolFormChanged = false;
    return true;
  }
  void UpdateToolbar() override { ++mToolbarUpdates; }
};

class UserDataWindow : public WindowFixture {
protected:
  void TearDown() override {
    delete window;
    WindowFixture::TearDown();
  }
  DataWindow* OpenChanged() {
    window = new DataWindow;
    window->Show();
    window->Edit();
    return window;
  }
  DataWindow* window = nullptr;
};

}  // namespace

TEST_F(UserDataWindow, CloseAsksToSaveChangedData) {
  SetClient(false);
  struct Case {
    const char* mWhat;
    UserPrompt::Button mAnswer;
    bool mValid;
    bool mClosed;
    int mSaved;
  };
  const Case cases[] = {
      {"Yes saves", UserPrompt::Button::Default, true, true, 1},
      {"Yes with invalid entries keeps it", UserPrompt::Button::Default, false, false, 0},
      {"No discards", UserPrompt::Button::Alternate, true, true, 0},
      {"Cancel keeps it", UserPrompt::Button::Cancel, true, false, 0},
  };
  for (const Case& c : cases) {
    OpenChanged();
    window->mValid = c.mValid;
    Prompter().Answer(c.mAnswer);
    EXPECT_EQ(window->Close(), c.mClosed) << c.mWhat;
    EXPECT_EQ(window->mSaved, c.mSaved) << c.mWhat;
    EXPECT_EQ(window->IsFormChanged(), c.mSaved == 0) << c.mWhat;
    ASSERT_EQ(Prompter().mQuestions.size(), 1u);
    EXPECT_EQ(Prompter().mQuestions[0].mTitle, "The data has been changed.");
    EXPECT_EQ(Prompter().mQuestions[0].mMessage, "Do you wish to save changes?");
    EXPECT_EQ(Prompter().mQuestions[0].mDefaultButton, "Yes");
    Prompter().mQuestions.clear();
    delete window;
    window = nullptr;
  }
}

TEST_F(UserDataWindow, TemplateDataIsNeverSaved) {
  SetClient(true);
  OpenChanged();
  EXPECT_TRUE(window->Close());
  EXPECT_EQ(Prompter().mMessages, QStringList({"Please note that you cannot save changes to a template."}));
  EXPECT_TRUE(Prompter().mQuestions.empty());
  EXPECT_EQ(window->mSaved, 0);
  EXPECT_FALSE(window->CanSave());
  EXPECT_FALSE(window->CanDelete());
  EXPECT_FALSE(window->CanEdit());
}

TEST_F(UserDataWindow, FailedSaveIsShownAndKeepsTheWindow) {
  SetClient(false);
  OpenChanged();
  window->mFailToSave = true;
  Prompter().Answer(UserPrompt::Button::Default);
  EXPECT_FALSE(window->Close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->IsFormChanged());
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].startsWith("42\r\ndisk full")) << Prompter().mMessages[0].toStdString();
}

TEST_F(UserDataWindow, MenusAndButtonsFollowTheWindowsOwnClient) {
  MenuItem bar;
  for (const char* name : {"menuSave", "menuRevertToLastSaved", "menuDeleteData", "menuCloseWindow"}) {
    auto* item = new MenuItem(name);
    item->SetName(name);
    bar.Append(item);
  }
  Menus::SetApplicationMenuBar(&bar);
  const auto enabledItems = [&] {
    QStringList names;
    for (qint64 i = 0; i < bar.Count(); ++i) {
      if (bar.Item(i)->Enabled()) names.append(bar.Item(i)->Name());
      bar.Item(i)->SetEnabled(false);
    }
    return names;
  };
  enabledItems();
  const QStringList all = {"menuSave", "menuRevertToLastSaved", "menuDeleteData", "menuCloseWindow"};
  const QStringList closeOnly = {"menuCloseWindow"};

  // Opened with no client, a template or a client; what is current later
  // changes nothing of what the window offers.
  const struct {
    const char* mWhat;
    std::function<void()> mOpenFor;
    QStringList mItems;
    std::size_t mQuestions;  // a template's data is never saved: not asked
  } cases[] = {
      {"no client", [] { basMain::SetUser(nullptr); }, closeOnly, 1},
      {"a template", [] { SetClient(true); }, closeOnly, 0},
      {"a client", [] { SetClient(false); }, all, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mWhat);
    c.mOpenFor();
    OpenChanged();
    window->Event_EnableMenuItems();
    EXPECT_EQ(enabledItems(), c.mItems);
    EXPECT_EQ(window->CanSave(), c.mItems == all);
    for (const bool isTemplate : {false, true}) {
      SetClient(isTemplate);
      window->Event_EnableMenuItems();
      EXPECT_EQ(enabledItems(), c.mItems);
    }
    Prompter().Answer(UserPrompt::Button::Alternate);
    EXPECT_TRUE(window->Close()) << "a changed window still asks before it closes";
    EXPECT_EQ(Prompter().mQuestions.size(), c.mQuestions);
    Prompter().mQuestions.clear();
    Prompter().mAnswers.clear();
    Prompter().mMessages.clear();
    delete window;
    window = nullptr;
  }
}

TEST_F(UserDataWindow, ChangedFlagSaveAndRevert) {
  SetClient(false);
  window = new DataWindow;
  window->Show();
  EXPECT_FALSE(window->HandleMenuCommand("menuRevertToLastSaved")) << "nothing to revert: left unhandled";
  EXPECT_TRUE(window->HandleMenuCommand("menuSave"));
  EXPECT_EQ(window->mUndone + window->mSaved, 0) << "unchanged: nothing to save";

  window->Edit();
  window->Edit();
  EXPECT_EQ(window->mToolbarUpdates, 1) << "the toolbar is refreshed once per run of changes";
  EXPECT_TRUE(window->HandleMenuCommand("menuRevertToLastSaved"));
  EXPECT_EQ(window->mUndone, 1);
  EXPECT_TRUE(window->HandleMenuCommand("menuSave"));
  EXPECT_EQ(window->mSaved, 1);
  EXPECT_TRUE(window->Close()) << "saved: closes without a question";
}
