#pragma once

#include "ui/baseWindow.h"

#include <QList>
#include <memory>

class Label;
class Listbox;
class Separator;
class clsDatabase;
class clsFood;
class xPushButton;

// The support tool that unlinks wrong measures from one food: the user picks
// measures of the food's list and clicks Unlink, which removes the food's
// link to them and clears them from this food's planned meal items and meal
// favourite items, all in one transaction. The measures themselves stay.
// Modal; every unlink attempt ends it.
class frmDeleteFoodMeasure : public baseWindow {
  Q_OBJECT
public:
  frmDeleteFoodMeasure(clsDatabase& db, std::shared_ptr<clsFood> food);

  QString Name() const override { return QStringLiteral("frmDeleteFoodMeasure"); }

  // Checks the food, lists its measures and shows the window modally; True
  // only after a successful unlink. A food the tool cannot work on is
  // refused with a message, the window never shown, and gives False.
  bool ShowModal();
  void EnableControls();
  // The MeasureIDs of the selected rows in row order.
  QList<qint64> GetSelectedIds() const;
  // The same as an SQL list ("3,17,42"); empty with none selected.
  QString GetSelectedIdsForSql() const;

  void cnMeasures_Change(Listbox* list);
  void cnUnlink_Action(xPushButton* button);
  void cnCancel_Action(xPushButton* button);

  std::shared_ptr<clsFood> Food;
  bool Response = false;

  Label* cnMessage = nullptr;
  Listbox* cnMeasures = nullptr;
  Separator* Separator1 = nullptr;
  xPushButton* cnCancel = nullptr;
  xPushButton* cnUnlink = nullptr;

protected:
  void OnOpen() override;

private:
  clsDatabase& mDb;
};
