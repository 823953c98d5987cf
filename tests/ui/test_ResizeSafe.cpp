#include "WindowFixture.h"
#include "support/ScriptedPrompter.h"

#include <QPointer>

namespace {

struct ClampCase {
  const char* mWhat;
  clsRect mWindow;  // where the window is before the call
  clsRect mRequest;
  qint64 mMode;
  clsRect mExpected;
  bool mToolbar = false;
  bool mResizeable = true;
  qint64 mMinWidth = 100;
};

}  // namespace

using ResizeSafe = WindowFixture;

TEST_F(ResizeSafe, ClampsToTheWindowsScreen) {
  Screens::SetLayout(LaptopScreen());
  const clsRect maximise(0, 0, 32000, 32000);
  const ClampCase cases[] = {
      {"maximise", {100, 100, 400, 300}, maximise, 0, {0, 49, 1440, 851}},
      {"maximise below the toolbar", {100, 100, 400, 300}, maximise, 0, {0, 109, 1440, 791}, true},
      {"centred", {100, 100, 500, 300}, {100, 100, 500, 300}, 1, {470, 324, 500, 300}},
      {"a third in", {100, 100, 500, 300}, {100, 100, 500, 300}, 2, {313, 232, 500, 300}},
      {"on no screen", {3000, 2000, 500, 300}, {3000, 2000, 500, 300}, 0, {1390, 850, 500, 300}},
      {"far left", {-3000, 100, 500, 300}, {-3000, 100, 500, 300}, 0, {0, 100, 500, 300}},
      {"too wide", {10, 100, 400, 300}, {10, 100, 2000, 300}, 0, {10, 100, 1440, 300}},
      {"minimum wins", {10, 100, 400, 300}, {10, 100, 2000, 300}, 0, {10, 100, 1600, 300}, false, true, 1600},
      {"not resizeable", {100, 100, 400, 300}, maximise, 0, {0, 49, 400, 300}, false, false},
  };
  for (const ClampCase& c : cases) {
    QPointer<RecordingToolbar> toolbar;
    if (c.mToolbar) {
      toolbar = new RecordingToolbar;
      toolbar->Show();
    }
    auto* window = new TestWindow;
    window->Show();
    window->SetMinWidth(c.mMinWidth);
    window->SetBounds(c.mWindow.x, c.mWindow.y, c.mWindow.w, c.mWindow.h);
    window->SetResizeable(c.mResizeable);
    clsRect request = c.mRequest;
    window->Clamp(request, false, c.mMode);
    EXPECT_TRUE(clsRect(*window).IsEqual(c.mExpected)) << c.mWhat << ": " << clsRect(*window);
    EXPECT_TRUE(request.IsEqual(c.mExpected)) << c.mWhat << ": the request holds what was applied";
    delete window;
    delete toolbar.data();
  }
}

TEST_F(ResizeSafe, BlockedEventsLeaveOldSizeAlone) {
  Screens::SetLayout(LaptopScreen());
  auto* window = new TestWindow;
  window->Show();
  const clsRect old = window->OldSize();
  clsRect rect(300, 300, 500, 400);
  window->Clamp(rect, true, 0);
  EXPECT_EQ(window->mMoved + window->mResized, 0);
  EXPECT_TRUE(window->OldSize().IsEqual(old));

  clsRect other(350, 320, 520, 410);
  window->Clamp(other, false, 0);
  EXPECT_GE(window->mMoved, 1);
  EXPECT_GE(window->mResized, 1);
  EXPECT_TRUE(window->OldSize().IsEqual(other));
}

TEST_F(ResizeSafe, ToolbarPlacesItselfAndIsNeverClamped) {
  Screens::SetLayout(LaptopScreen());
  auto* toolbar = new RecordingToolbar;
  toolbar->Show();
  EXPECT_EQ(toolbar->Left(), 0);
  EXPECT_EQ(toolbar->Top(), 25) << "the top left of the available area, with no title-bar allowance";
  EXPECT_TRUE(toolbar->windowFlags().testFlag(Qt::FramelessWindowHint)) << "no title bar";

  toolbar->SetBounds(-500, 2000, 600, 60);
  QTest::qWait(150);
  EXPECT_EQ(toolbar->Left(), -500) << "no keep-on-screen check for the toolbar";
}

TEST_F(ResizeSafe, CentringOnTheScreenThatHoldsTheWindow) {
  Screens::SetLayout(std::vector<Screens::Screen>{{QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875)},
                                                  {QRect(1440, 0, 1000, 800), QRect(1440, 0, 1000, 800)}});
  auto* window = new TestWindow;
  window->Show();
  window->SetBounds(1500, 100, 400, 300);
  window->CenterOnScreen(false);
  EXPECT_TRUE(clsRect(*window).IsEqual(clsRect(1440 + 300, 24 + 238, 400, 300))) << clsRect(*window);
}
