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
  void RunTask() override;
  void Release() override;
  QString CancelMessage() const override { return QStringLiteral("User canceled the update operation."); }

private:
  FolderItem mSource;
  bool mAttached = false;
};

// The statements of the update, with "?1" .. "?3" for the values of a row.
namespace ContentUpdateSql {
// The 43 columns of Food the update copies: all but FoodID.
extern const QString Columns;
extern const QString MissingCategories;
extern const QString OwnSuppliedFoods;
extern const QString SourceSuppliedFoods;
extern const QString OverwriteFood;  // ?1 the FoodID
extern const QString AddFood;        // ?1 the FoodID
extern const QString MissingMeasures;
extern const QString SourceFoodMeasures;  // makes temp.tFoodMeasure
extern const QString ReadFoodMeasures;
extern const QString WriteFoodMeasure;  // ?1 FoodID, ?2 MeasureID, ?3 GramWeight
extern const QString DropFoodMeasures;
}  // namespace ContentUpdateSql
