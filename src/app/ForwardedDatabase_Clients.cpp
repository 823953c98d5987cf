// Calls of logic code outside the clients, fitness, body, wizard and
// contests folders that do not hand over their database yet.

#include "app/basMain.h"
#include "body/BodyFatFigures.h"
#include "clients/clsRdaValues.h"
#include "clients/clsUser.h"
#include "clients/clsUserDietaryOverride.h"
#include "clients/clsUserList.h"
#include "core/RuntimeException.h"
#include "data/clsBodyComposition.h"
#include "data/clsDatabase.h"

// Forwards the program's database until its callers pass theirs.
clsRdaValues clsRdaValues::NewByUser(const clsUser* user) {
  if (user == nullptr) throw NilObjectException();
  return NewByUser(*basMain::ALDB(), *user);
}

namespace BodyFatFigures {

namespace {

// The program's database, or one without a connection while none is open:
// only a table read needs one, and that raises the nil-object error as the
// program's database would.
clsDatabase& TablesFor(clsDatabase* db, clsDatabase& unconnected) {
  if (db != nullptr) return *db;
  try {
    return *basMain::ALDB();
  } catch (const NilObjectException&) {
    return unconnected;
  }
}

}  // namespace

// Forwards the program's database until its callers pass theirs.
double Percent(const clsBodyComposition& entry, const Client& client, const NullableDate& asOf, clsDatabase* db) {
  clsDatabase unconnected;
  return Percent(entry, client, asOf, TablesFor(db, unconnected));
}

// Forwards the program's database until its callers pass theirs.
Figures CalcFat(const clsBodyComposition& entry, const Client& client, const NullableDate& asOf, clsDatabase* db) {
  clsDatabase unconnected;
  return CalcFat(entry, client, asOf, TablesFor(db, unconnected));
}

}  // namespace BodyFatFigures

// Forwards the program's database until its callers pass theirs.
double clsUser::GetCurrentWeight() const { return GetCurrentWeight(*basMain::ALDB()); }

// Forwards the program's database until its callers pass theirs.
std::shared_ptr<clsBodyComposition> clsUser::GetLatestBodyProfile() const {
  return GetLatestBodyProfile(*basMain::ALDB());
}

// Forwards the program's database until its callers pass theirs.
void clsUser::Store() { Store(*basMain::ALDB()); }

// Forwards the program's database until its callers pass theirs.
RecordSetRef clsUser::GetBodyProfiles(qint32 userID) { return GetBodyProfiles(*basMain::ALDB(), userID); }

// Forwards the program's database until its callers pass theirs.
bool clsUser::ComputeMacroNutrientRatios() { return ComputeMacroNutrientRatios(*basMain::ALDB()); }

// Forwards the program's database until its callers pass theirs.
std::vector<udtWeeklyExercise> clsUser::ComputeMacroNutrientRatios_GetExercises() const {
  return ComputeMacroNutrientRatios_GetExercises(*basMain::ALDB());
}

// Forwards the program's database until its callers pass theirs.
void clsUserDietaryOverride::SaveUserDietaryOverride(qint32 userID, qint32 proteinRatio, qint32 fatRatio,
                                                     qint32 carbohydrateRatio, qint32 totalCalories, float vitaminA,
                                                     float vitaminC, float thiamin, float riboflavin, float niacin,
                                                     float vitaminB6, float folate, float vitaminB12, float calcium,
                                                     float magnesium, float iron, float zinc, float potassium) {
  SaveUserDietaryOverride(*basMain::ALDB(), userID, proteinRatio, fatRatio, carbohydrateRatio, totalCalories, vitaminA,
                          vitaminC, thiamin, riboflavin, niacin, vitaminB6, folate, vitaminB12, calcium, magnesium,
                          iron, zinc, potassium);
}

// Forwards the program's database until its callers pass theirs.
bool clsUserDietaryOverride::GetUserDietaryOverride(qint32 userID) {
  return GetUserDietaryOverride(*basMain::ALDB(), userID);
}

// Forwards the program's database until its callers pass theirs.
void clsUserDietaryOverride::UseMicroNutrientDefaults(const clsUser* user) {
  UseMicroNutrientDefaults(*basMain::ALDB(), user);
}

// Forwards the program's database until its callers pass theirs.
clsUserList::clsUserList() : clsUserList(*basMain::ALDB()) {}

// Forwards the program's database until its callers pass theirs.
void clsUser::GetUser(qint64 userID) { GetUser(*basMain::ALDB(), userID); }

// Forwards the program's database until its callers pass theirs.
void clsUser::Load() { Load(*basMain::ALDB()); }

// Forwards the program's database until its callers pass theirs.
RecordSetRef clsUser::GetTemplateList() { return GetTemplateList(*basMain::ALDB()); }

// Forwards the program's database until its callers pass theirs.
void clsUser::UserOverrideUpdate(qint64 userID, bool override, double bmr, qint64 protein, qint64 fat,
                                 qint64 carbohydrate) {
  UserOverrideUpdate(*basMain::ALDB(), userID, override, bmr, protein, fat, carbohydrate);
}

// Forwards the program's database until its callers pass theirs.
clsRdaValues clsRdaValues::NewByAgeGroup(basMain::AgeGroupEnum group) { return NewByAgeGroup(*basMain::ALDB(), group); }
