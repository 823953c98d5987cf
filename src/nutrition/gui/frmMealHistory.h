#pragma once

#include "framework/gui/Window.h"

class TextArea;
class clsDatabase;
class clsUser;
class xPushButton;

// The Copy Meal History window: a client's meal copy history as stored
// now, read-only. A client that cannot be read leaves it empty after the
// message.
class frmMealHistory : public Window {
  Q_OBJECT
public:
  frmMealHistory(clsDatabase& db, const clsUser& client);
  ~frmMealHistory() override;

  // Shows the window modally for the client of db.
  static void ShowHistory(clsDatabase& db, const clsUser& client);

  void cmdClose_Action(xPushButton* button);

  TextArea* MealHistory() const { return mMealHistory; }
  xPushButton* cmdClose() const { return mcmdClose; }

protected:
  void Event_Open() override;

private:
  clsDatabase& mDb;
  qint64 mClientID = 0;
  TextArea* mMealHistory = nullptr;
  xPushButton* mcmdClose = nullptr;
};
