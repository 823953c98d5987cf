#pragma once

#include "core/ProgramEnums.h"
#include "data/clsMealItems.h"
#include "framework/NullableDate.h"
#include "ui/baseWindow.h"

#include <memory>

class BaseTextField;
class clsDatabase;
class clsUser;
class DateControl;
class Label;
class Listbox;
class Separator;
class cIsCanvas;
class xPushButton;

// The Copy Meals dialog of the meal planner. In the copy to it copies the
// planner's day of the current client onto a chosen client (never a
// template) and date; in the copy from it copies every planned day of a
// chosen client or template onto the current client's free days from the
// planner's day on; there, when templates exist, Meal Templates opens the
// list of templates, whose choice becomes the selection. Typing in the
// search field selects the first name that holds the text. Only its Cancel
// button reports Cancel.
class frmCopyMeals : public baseWindow {
  Q_OBJECT
public:
  // The client's meals are copied to or from another client.
  frmCopyMeals(clsDatabase& db, const clsUser& client, const clsMealItems& items, const NullableDate& selectedDate,
               basMain::MealCopyTypeEnum mode);
  ~frmCopyMeals() override;

  // Shows the dialog modally; answers its Cancel once it has closed.
  static bool CopyMeals(clsDatabase& db, const clsUser& client, const clsMealItems& items,
                        const NullableDate& selectedDate, basMain::MealCopyTypeEnum mode);

  QString Name() const override { return QStringLiteral("frmCopyMeals"); }

  bool Cancel() const { return *mCancel; }
  basMain::MealCopyTypeEnum MealCopyType() const { return mMealCopyType; }
  void SetMealCopyType(basMain::MealCopyTypeEnum mode) { mMealCopyType = mode; }
  const clsMealItems& CurrentMealItems() const { return mCurrentMealItems; }
  void SetCurrentMealItems(const clsMealItems& items) { mCurrentMealItems = items; }
  NullableDate SelectedDate() const { return mSelectedDate; }
  void SetSelectedDate(const NullableDate& date) { mSelectedDate = date; }

  void cnUserSearch_TextChange(BaseTextField* field);
  void cmdCopy_Action(xPushButton* button);
  void cmdCancel_Action(xPushButton* button);
  void cmdMealTemplates_Action(xPushButton* button);

  Label* lblTitle() const { return mlblTitle; }
  cIsCanvas* frmCopyMealsIcon() const { return mfrmCopyMealsIcon; }
  Label* lblUserSearch() const { return mlblUserSearch; }
  BaseTextField* cnUserSearch() const { return mcnUserSearch; }
  Label* lblDate() const { return mlblDate; }
  DateControl* dtpMealDate() const { return mdtpMealDate; }
  Label* lblCopy() const { return mlblCopy; }
  Listbox* lstUsers() const { return mlstUsers; }
  Separator* Separator1() const { return mSeparator1; }
  xPushButton* cmdMealTemplates() const { return mcmdMealTemplates; }
  xPushButton* cmdCancel() const { return mcmdCancel; }
  xPushButton* cmdCopy() const { return mcmdCopy; }

protected:
  void OnOpen() override;
  bool DoStorePosition() override { return false; }

private:
  void CopyTo();
  void CopyFrom();
  xPushButton* NewButton(const QString& name, const QString& caption, int left, int macLeft, int macWidth,
                         int width = 80);

  clsDatabase& mDb;
  const clsUser& mClient;
  clsMealItems mCurrentMealItems;
  NullableDate mSelectedDate;
  basMain::MealCopyTypeEnum mMealCopyType;
  // Outlives the window, which deletes itself as it closes.
  std::shared_ptr<bool> mCancel = std::make_shared<bool>(false);

  Label* mlblTitle = nullptr;
  cIsCanvas* mfrmCopyMealsIcon = nullptr;
  Label* mlblUserSearch = nullptr;
  BaseTextField* mcnUserSearch = nullptr;
  Label* mlblDate = nullptr;
  DateControl* mdtpMealDate = nullptr;
  Label* mlblCopy = nullptr;
  Listbox* mlstUsers = nullptr;
  Separator* mSeparator1 = nullptr;
  xPushButton* mcmdMealTemplates = nullptr;
  xPushButton* mcmdCancel = nullptr;
  xPushButton* mcmdCopy = nullptr;
};
