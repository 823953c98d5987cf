#include "WindowFixture.h"
#include "support/ScriptedPrompter.h"
#include "ui/cWindowMenu.h"
#include "ui/cWindowMenuItem.h"

namespace {

class WindowMenu : public WindowFixture {
protected:
  // The entries as "title" or "title*" for the checked one.
  QStringList Entries() {
    QStringList entries;
    for (qint64 i = 0; i < menu.Count(); ++i) {
      const MenuItem* item = menu.Item(i);
      entries.append(item->Text() + (item->Checked() ? "*" : ""));
    }
    return entries;
  }
  TestWindow* Open(const QString& title, qint64 frame = Window::FrameDocument) {
    auto* window = new TestWindow("frmTest", frame);
    window->SetTitle(title);
    window->Show();
    return window;
  }
  cWindowMenu menu{"Window"};
};

}  // namespace

TEST_F(WindowMenu, ListsDocumentWindowsByTitleAndChecksTheFrontOne) {
  menu.RefreshItems();
  EXPECT_TRUE(Entries().isEmpty());

  Open("Meals");
  Open("client list");
  Open("Body");
  Open("Toolbar", Window::FrameFloating);
  Open("Question", Window::FrameModalDialog);
  TestWindow* front = Open("Goals");
  // The menu is rebuilt whenever the menus are enabled.
  Menus::RunEnablingPass(&menu);
  EXPECT_EQ(Entries(), QStringList({"Body", "client list", "Goals*", "Meals"}));
  EXPECT_EQ(qobject_cast<cWindowMenuItem*>(menu.Item(2))->UUID, front->GetUUID());

  menu.RefreshItems();
  EXPECT_EQ(Entries(), QStringList({"Body", "client list", "Goals*", "Meals"})) << "no entry twice";

  Open("Palette", Window::FrameFloating);
  menu.RefreshItems();
  EXPECT_EQ(Entries(), QStringList({"Body", "client list", "Goals", "Meals"})) << "a floating window in front";
}

TEST_F(WindowMenu, SameTitlesAreBothListedTheOneFurtherBackFirst) {
  TestWindow* older = Open("Meals");
  TestWindow* newer = Open("Meals");
  menu.RefreshItems();
  ASSERT_EQ(menu.Count(), 2);
  EXPECT_EQ(qobject_cast<cWindowMenuItem*>(menu.Item(0))->UUID, older->GetUUID());
  EXPECT_EQ(qobject_cast<cWindowMenuItem*>(menu.Item(1))->UUID, newer->GetUUID());
}

TEST_F(WindowMenu, ChoosingAnEntryBringsItsWindowForward) {
  auto* fixed = new MenuItem("Minimize All");  // an entry of another kind stays
  menu.Append(fixed);
  TestWindow* body = Open("Body");
  TestWindow* meals = Open("Meals");
  menu.RefreshItems();
  ASSERT_EQ(menu.Count(), 3);
  EXPECT_EQ(menu.Item(0), fixed);

  auto* bodyEntry = qobject_cast<cWindowMenuItem*>(menu.Item(1));
  EXPECT_TRUE(bodyEntry->Event_Action());
  EXPECT_EQ(Windows::At(0), body);

  auto* mealsEntry = qobject_cast<cWindowMenuItem*>(menu.Item(2));
  meals->Close();
  EXPECT_FALSE(mealsEntry->Event_Action()) << "the window has closed";
  EXPECT_EQ(Windows::At(0), body);
}
