#pragma once

#include "framework/FolderItem.h"
#include "maintenance/UpkeepTask.h"

#include <QSet>

// Brings the supplied foods (positive FoodID) up to a template database's
// content: each supplied food of the template is overwritten in the
// program's database or added to it, with its category when the database
// lacks it; measure descriptions the database lacks are added; each food
// measure of those foods is added or takes the template's gram weight.
// User foods, recipe summary foods and everything else stay; nothing is
// deleted. The template is attached as "dbSource" for the run only.
class FoodContentUpdate : public UpkeepTask {
public:
  FoodContentUpdate(clsDatabase& program, FolderItem source);

  void TaskRun_UpdateFoods();
  void TaskRun_UpdateFoodMeasures();

protected:
  qint64 EstimateSteps() override;
  void Prepare() override;
  void Run() override;
  void Release() override;
  QString CancelMessage() const override { return QStringLiteral("User canceled the update operation."); }

private:
  FolderItem mSource;
  bool mAttached = false;
};

// The 43 columns of Food the update copies: all but FoodID.
extern const QString kContentUpdateColumns;
