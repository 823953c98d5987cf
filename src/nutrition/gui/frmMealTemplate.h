#pragma once

#include "nutrition/MealTemplate.h"
#include "ui/baseWindow.h"
#include "ui/iControlChanged.h"

class BaseTextField;
class clsDatabase;
class Label;
class Separator;
class TextArea;
class Timer;
class xPushButton;

// The new meal template dialog of edition 1: a template name, a daily
// calorie count and protein, carbohydrate and fat percentages that add up
// to 100, and notes. Create stores the template as a client record with its
// dietary override, makes it the current client and brings up the meal
// planner on it, the one planner that may fill that template's meals (every
// other shows a template read-only). Create is enabled 1 ms after the last edit of the five
// entries (the notes do not count) while they are valid. Return and Escape
// mean nothing here.
class frmMealTemplate : public baseWindow, public iControlChanged {
  Q_OBJECT
public:
  // The template is stored in the database.
  explicit frmMealTemplate(clsDatabase& db);
  ~frmMealTemplate() override;

  // The only way to open the dialog: in edition 1, once every client
  // window has closed, shown modally; returns when it has closed.
  static void NewMealTemplate(clsDatabase& db);

  QString Name() const override { return QStringLiteral("frmMealTemplate"); }

  // Create: checks the entries, stores the template and opens the planner
  // on it. A failure is shown and leaves the dialog open with its entries
  // and the current client as it was.
  void Save() override;
  bool IsFormValid() const;
  void ControlChanged(QWidget* control) override;
  // Restarts the 1 ms timer that sets the state of Create.
  void EnableControls();
  // The entries as typed.
  MealTemplate::Entries Entries() const;

  void cnSave_Action(xPushButton* button);
  void cnCancel_Action(xPushButton* button);
  void cnEnableControls_Action(Timer* timer);

  Label* lblName() const { return mlblName; }
  BaseTextField* cnName() const { return mcnName; }
  Label* lblCalorieCount() const { return mlblCalorieCount; }
  BaseTextField* cnCalorieCount() const { return mcnCalorieCount; }
  Label* lblProtein() const { return mlblProtein; }
  BaseTextField* cnProtein() const { return mcnProtein; }
  Label* lblPercent() const { return mlblPercent; }
  Label* lblCarbs() const { return mlblCarbs; }
  BaseTextField* cnCarbs() const { return mcnCarbs; }
  Label* lblPercent1() const { return mlblPercent1; }
  Label* lblFat() const { return mlblFat; }
  BaseTextField* cnFat() const { return mcnFat; }
  Label* lblPercent11() const { return mlblPercent11; }
  Label* lblNotes() const { return mlblNotes; }
  TextArea* cnNotes() const { return mcnNotes; }
  Separator* Separator1() const { return mSeparator1; }
  xPushButton* cnCancel() const { return mcnCancel; }
  xPushButton* cnSave() const { return mcnSave; }
  Timer* cnEnableControls() const { return mcnEnableControls; }

protected:
  void OnOpen() override;

private:
  clsDatabase& mDb;
  Label* NewLabel(const QString& name, const QString& caption, int left, int top, int width, int height);
  BaseTextField* NewEntry(const QString& name, int left, int top, int width);
  xPushButton* NewButton(const QString& name, const QString& caption, int left, int macLeft);
  // Every open client, body composition and meal planner window shows the
  // new current client's data.
  static void RefreshClientWindows();

  Label* mlblName = nullptr;
  BaseTextField* mcnName = nullptr;
  Label* mlblCalorieCount = nullptr;
  BaseTextField* mcnCalorieCount = nullptr;
  Label* mlblProtein = nullptr;
  BaseTextField* mcnProtein = nullptr;
  Label* mlblPercent = nullptr;
  Label* mlblCarbs = nullptr;
  BaseTextField* mcnCarbs = nullptr;
  Label* mlblPercent1 = nullptr;
  Label* mlblFat = nullptr;
  BaseTextField* mcnFat = nullptr;
  Label* mlblPercent11 = nullptr;
  Label* mlblNotes = nullptr;
  TextArea* mcnNotes = nullptr;
  Separator* mSeparator1 = nullptr;
  xPushButton* mcnCancel = nullptr;
  xPushButton* mcnSave = nullptr;
  Timer* mcnEnableControls = nullptr;
};
