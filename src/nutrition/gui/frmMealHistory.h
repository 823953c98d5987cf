#pragma once

#include "framework/gui/Window.h"

class TextArea;
class xPushButton;

// The Copy Meal History window: the current client's meal copy history as
// stored now, read-only. A client that cannot be read leaves it empty after
// the message; so does having no current client.
class frmMealHistory : public Window {
  Q_OBJECT
public:
  frmMealHistory();
  ~frmMealHistory() override;

  // Shows the window modally for the current client.
  static void ShowHistory();

  void cmdClose_Action(xPushButton* button);

  TextArea* MealHistory() const { return mMealHistory; }
  xPushButton* cmdClose() const { return mcmdClose; }

protected:
  void Event_Open() override;

private:
  TextArea* mMealHistory = nullptr;
  xPushButton* mcmdClose = nullptr;
};
