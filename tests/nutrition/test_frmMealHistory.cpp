#include "DietaryNeedsFixture.h"

#include "framework/gui/TextArea.h"
#include "nutrition/gui/frmMealHistory.h"

using CopyMealHistory = DietaryNeedsFixture;

TEST_F(CopyMealHistory, OpensCentredOnThePlannerWithTheFirstCopyOnTheFirstLine) {
  // Every copy is stored after a line break, the first one too.
  Exec(
      "update [User] set MealHistory = '\r\n3/15/2024 - Meals Copied from Bob Young Starting on 3/1/2024.\r\n"
      "3/16/2024 - Meals Copied from Cat Ng Starting on 3/2/2024.' where UserID = 7");
  const std::shared_ptr<clsUser> client = MakeCurrent();
  auto* planner = new TestWindow("frmMeals");
  planner->SetBounds(200, 150, 900, 640);
  planner->Show();

  auto* history = new frmMealHistory(mDb.Db(), *client);
  history->Show();
  EXPECT_EQ(history->MealHistory()->Text(),
            "3/15/2024 - Meals Copied from Bob Young Starting on 3/1/2024.\n"
            "3/16/2024 - Meals Copied from Cat Ng Starting on 3/2/2024.");
  const QPoint plannerCentre(int(planner->Left() + planner->Width() / 2), int(planner->Top() + planner->Height() / 2));
  const QPoint historyCentre(int(history->Left() + history->Width() / 2), int(history->Top() + history->Height() / 2));
  EXPECT_LE((plannerCentre - historyCentre).manhattanLength(), 2);
  history->Close();
  planner->Close();
}
