// The data layer's overloads that fetch the program's database, for callers
// that do not pass theirs yet. Each forwards to the overload that takes it.
#include "app/basMain.h"
#include "clients/clsUser.h"
#include "core/RuntimeException.h"
#include "data/clsBodyCompositions.h"
#include "data/clsBodyMeasurements.h"
#include "data/clsDataInfo.h"
#include "data/clsDatabase.h"
#include "data/clsFavorites.h"
#include "data/clsFoodCategories.h"
#include "data/clsFoods.h"
#include "data/clsMealItems.h"
#include "data/clsMeasures.h"

namespace {

// The program's database; none while it has none, so that a collection made
// then raises the nil-object error when used, not when made.
clsDatabase* ProgramDatabase() {
  try {
    return basMain::ALDB();
  } catch (const NilObjectException&) {
    return nullptr;
  }
}

}  // namespace

// Forwards the program's database until its callers pass theirs.
bool clsDataInfo::HasValue(const QString& name) { return HasValue(*basMain::ALDB(), name); }

// Forwards the program's database until its callers pass theirs.
QString clsDataInfo::LoadValue(const QString& name) { return LoadValue(*basMain::ALDB(), name); }

// Forwards the program's database until its callers pass theirs.
void clsDataInfo::StoreValue(const QString& name, const QString& value) { StoreValue(*basMain::ALDB(), name, value); }

// Forwards the program's database until its callers pass theirs.
void clsDataInfo::DeleteValue(const QString& name) { DeleteValue(*basMain::ALDB(), name); }

// Forwards the program's database until its callers pass theirs.
void clsMeasures::GetMeasureList(qint32 foodID) { GetMeasureList(*basMain::ALDB(), foodID); }

// Forwards the program's database until its callers pass theirs.
void clsFoodCategories::GetFoodCategoryList() { GetFoodCategoryList(*basMain::ALDB()); }

// Forwards the program's database until its callers pass theirs.
clsFavorites::clsFavorites() : mDatabase(ProgramDatabase()) {}

// Forwards the program's database until its callers pass theirs.
clsFoods::clsFoods() : mDatabase(ProgramDatabase()) {}

// Forwards the program's database until its callers pass theirs.
clsMealItems::clsMealItems() : mDatabase(ProgramDatabase()) {}

// Forwards the program's database until its callers pass theirs.
bool clsMealItems::HasMealDays(qint32 userId) { return HasMealDays(*basMain::ALDB(), userId); }

// Forwards the program's database until its callers pass theirs.
clsBodyCompositions::clsBodyCompositions() : mDatabase(ProgramDatabase()), mClient(basMain::User()) {}

// Forwards the program's database until its callers pass theirs.
clsBodyMeasurements::clsBodyMeasurements() : mDatabase(ProgramDatabase()) {}
