#include "WindowFixture.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "support/ScriptedPrompter.h"
#include "ui/Universals_Windows.h"
#include "ui/WindowExt.h"

#include <QDate>

namespace {

// Two screens side by side; the second is smaller and has no menu bar.
std::vector<Screens::Screen> TwoScreens() {
  return {{QRect(0, 0, 1000, 800), QRect(0, 25, 1000, 775)}, {QRect(1000, 0, 800, 600), QRect(1000, 0, 800, 600)}};
}

class Controls : public TestWindow {
public:
  Controls() {
    SetBounds(100, 100, 400, 300);
    panel = NewControl<QWidget>(this, "panel", 10, 10, 200, 200);
    check = NewControl<CheckBox>(this, "check", 220, 10, 100, 20);
    inner = NewControl<Label>(panel, "inner", 20, 20, 50, 20);
    innerCheck = NewControl<CheckBox>(panel, "innerCheck", 20, 50, 50, 20);
    hidden = NewControl<Label>(this, "hidden", 220, 100, 50, 20);
    hidden->hide();
  }
  QWidget* panel;
  CheckBox* check;
  Label* inner;
  CheckBox* innerCheck;
  Label* hidden;
};

}  // namespace

using WindowExtensions = WindowFixture;

TEST_F(WindowExtensions, WhichScreenHoldsTheTopLeftCorner) {
  Screens::SetLayout(TwoScreens());
  auto* window = new TestWindow;
  window->SetResizeable(true);
  window->SetBounds(1500, 100, 400, 300);
  EXPECT_EQ(WindowExt::WhichScreen(window, 7), 7) << "not open yet: the default";
  window->Show();
  struct Case {
    qint64 mLeft, mTop, mScreen;
  };
  for (const Case& c : {Case{10, 10, 0}, Case{999, 799, 0}, Case{1000, 10, 1}, Case{1000, 700, -1}, Case{1800, 10, -1},
                        Case{100, -1, -1}}) {
    window->setGeometry(int(c.mLeft), int(c.mTop), 400, 300);
    EXPECT_EQ(WindowExt::WhichScreen(window, -1), c.mScreen) << c.mLeft << ", " << c.mTop;
  }
  window->Close();
  EXPECT_EQ(WindowExt::WhichScreen(window, 3), 3) << "a closed window gives the default";
  EXPECT_EQ(WindowExt::Right(Screens::At(1)), 1800);
  EXPECT_EQ(WindowExt::Bottom(Screens::At(1)), 600);
}

TEST_F(WindowExtensions, RectangleFitsAScreensAvailableArea) {
  Screens::SetLayout(TwoScreens());
  EXPECT_TRUE(Universals::IsOnScreenAvailable(0, 25, 1000, 775, 0));
  EXPECT_FALSE(Universals::IsOnScreenAvailable(0, 25, 1001, 775, 0));
  EXPECT_FALSE(Universals::IsOnScreenAvailable(0, 24, 1000, 775, 0));
  EXPECT_FALSE(Universals::IsOnScreenAvailable(1100, 10, 500, 500, 0));
  EXPECT_TRUE(Universals::IsOnScreenAvailable(1100, 10, 500, 500, -1)) << "fits only the second screen";
  EXPECT_FALSE(Universals::IsOnScreenAvailable(900, 10, 500, 500, -1));
  EXPECT_THROW(Universals::IsOnScreenAvailable(0, 0, 10, 10, 2), OutOfBoundsException);
  EXPECT_TRUE(clsRect(1100, 10, 500, 500).IsOnScreenAvailable(-1));
  Screens::SetLayout(std::vector<Screens::Screen>{});
  EXPECT_FALSE(Universals::IsOnScreenAvailable(0, 0, 10, 10, -1)) << "no screens";
}

TEST_F(WindowExtensions, FrontNonFloaterAndModal) {
  auto* document = new TestWindow;
  document->EnsureOpen();  // open but hidden
  auto* floating = new TestWindow("frmFloat", Window::FrameFloating);
  floating->Show();
  EXPECT_EQ(Universals::GetFrontNonFloater(false), nullptr);
  EXPECT_EQ(Universals::GetFrontNonFloater(true), document);
  EXPECT_FALSE(Universals::IsModal());

  auto* dialog = new TestWindow("frmDialog", Window::FrameModalDialog);
  dialog->Show();
  floating->Show();
  EXPECT_EQ(Universals::GetFrontNonFloater(false), dialog);
  EXPECT_TRUE(Universals::IsModal()) << "a floating window above the dialog changes nothing";
}

TEST_F(WindowExtensions, ControlsUnderAPointAndCheckBoxes) {
  auto* window = new Controls;
  // The container comes first in control order and so is found for its own controls.
  EXPECT_EQ(WindowExt::FindControlContainingPoint(window, 35, 35), window->panel);
  EXPECT_EQ(WindowExt::FindControlContainingPoint(window, 220, 10), window->check);
  EXPECT_EQ(WindowExt::FindControlContainingPoint(window, 320, 10), nullptr) << "right edge is outside";
  EXPECT_EQ(WindowExt::FindControlContainingPoint(window, 230, 110), window->hidden) << "visibility plays no part";
  EXPECT_EQ(WindowExt::FindControlContainingPoint(window, 390, 290), nullptr);
  EXPECT_EQ(WindowExt::GetAllCheckBoxes(window), QList<CheckBox*>({window->check, window->innerCheck}));
  delete window;
}

TEST_F(WindowExtensions, PopupRowsByTag) {
  PopupMenu popup;
  popup.AddRow("none");
  popup.AddRow("fruit", qint64(12));
  popup.AddRow("today", QDate(2024, 3, 1));
  EXPECT_EQ(popup.ListIndex(), -1) << "adding rows selects none";
  EXPECT_EQ(WindowExt::SelectedRowTag(&popup), QVariant());

  WindowExt::SelectByRowTag(&popup, 12, -1);  // an int finds the 64-bit tag
  EXPECT_EQ(popup.ListIndex(), 1);
  EXPECT_EQ(WindowExt::SelectedRowTag(&popup), QVariant(qint64(12)));
  WindowExt::SelectByRowTag(&popup, QDate(2024, 3, 1), 0);  // a date by its value
  EXPECT_EQ(popup.ListIndex(), 2);
  WindowExt::SelectByRowTag(&popup, 13, -1);
  EXPECT_EQ(popup.ListIndex(), -1);
  WindowExt::SelectByRowTag(&popup, 13, 0);
  EXPECT_EQ(popup.ListIndex(), 0);
  EXPECT_FALSE(WindowExt::SelectedRowTag(&popup).isValid()) << "a row without a tag";
  EXPECT_THROW(WindowExt::SelectedRowTag(nullptr), NilObjectException);
}
