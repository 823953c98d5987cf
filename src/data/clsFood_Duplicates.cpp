#include "data/clsFood.h"

#include "core/Universals.h"
#include "data/DatabaseExt.h"
#include "data/clsDatabase.h"
#include "framework/SQLiteDatabase.h"

namespace {

qint64 MeasureCount(const clsMeasuresRef& measures) { return measures ? measures->Count() : 0; }

}  // namespace

bool clsFood::IsDuplicate(const clsFood& other) const {
  // Exact comparison on purpose: values that differ in the last place are
  // different foods to the merge.
  const bool same =
      A == other.A && Alcohol == other.Alcohol && B12 == other.B12 && B6 == other.B6 && C == other.C &&
      Caffeine == other.Caffeine && Calc == other.Calc && Calories == other.Calories &&
      Carbohydrates == other.Carbohydrates && CategoryID == other.CategoryID && Cholesterol == other.Cholesterol &&
      Chromium == other.Chromium && Copper == other.Copper && D == other.D && E == other.E && Fat == other.Fat &&
      Fiber == other.Fiber && Fol == other.Fol && Folate == other.Folate && Iodine == other.Iodine &&
      Iron == other.Iron && K == other.K && Leucine == other.Leucine && Mag == other.Mag && Mang == other.Mang &&
      Master == other.Master && MaxIntakeFemale == other.MaxIntakeFemale && MaxIntakeMale == other.MaxIntakeMale &&
      MonoFat == other.MonoFat && Name.compare(other.Name, Qt::CaseInsensitive) == 0 && Nia == other.Nia &&
      Pantothenic == other.Pantothenic && Phosphorus == other.Phosphorus && PolyFat == other.PolyFat &&
      Pot == other.Pot && Protein == other.Protein && Rib == other.Rib && SaturatedFat == other.SaturatedFat &&
      Selenium == other.Selenium && ServingSize == other.ServingSize && Sodium == other.Sodium &&
      Sugars == other.Sugars && Thi == other.Thi && TransFat == other.TransFat && Zn == other.Zn;
  return same && !HasMismatchedFoodMeasures(other);
}

bool clsFood::HasMismatchedFoodMeasures(const clsFood& other) const {
  if (!Measures) return false;
  const qint64 count = MeasureCount(other.Measures);
  for (qint64 position = 1; position <= count; ++position) {
    const mudtMeasureRef theirs = other.Measures->Item(position);
    if (!theirs) continue;
    const mudtMeasureRef mine = Measures->Item(clsMeasures::KeyOf(theirs->MeasureID));
    if (mine && mine->GramWeight != theirs->GramWeight) return true;
  }
  return false;
}

void clsFood::AssumeMissingFoodMeasures(const clsFood& other, SQLiteDatabase& connection) {
  SQLiteDatabase* sqlite = &connection;
  if (!Measures) Measures = std::make_shared<clsMeasures>();
  const QString update = QStringLiteral("update FoodMeasure set FoodID = ? where FoodID = ? and MeasureID = ?");
  const qint64 count = MeasureCount(other.Measures);
  for (qint64 position = 1; position <= count; ++position) {
    const mudtMeasureRef measure = other.Measures->Item(position);
    if (!measure || Measures->Item(clsMeasures::KeyOf(measure->MeasureID))) continue;
    const auto statement = DatabaseExt::PrepareKX(sqlite, update, FoodID, other.FoodID, measure->MeasureID);
    statement->SQLExecuteWith(FoodID, other.FoodID, measure->MeasureID);
    DatabaseExt::ThrowErrorKX(sqlite);
    Measures->AppendMeasure(measure);
  }
}

bool clsFood::AllowFixMeasures() const { return Measures && Measures->Count() > 1; }
