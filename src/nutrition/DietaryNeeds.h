#pragma once

#include <QtGlobal>

class clsDatabase;
class clsUser;
class clsUserDietaryOverride;

// The figures and the custom save behind the dietary needs window, apart
// from its controls. Energy is in kcal per day unless a name says kJ.
namespace DietaryNeeds {

inline constexpr double kKilojoulesPerKcal = 4.184;

// The protein, fat and carbohydrate shares the client's body data
// recommend, in whole percent.
struct Shares {
  qint32 ProteinRatio = 0;
  qint32 FatRatio = 0;
  qint32 CarbohydrateRatio = 0;
};

// The client's daily energy need from gender, activity, age, weight,
// lactation, a measured resting rate and the weekly exercises, the figure
// the client record's own shares start from. A database error while
// reading the exercises of db reaches the caller.
double Bmr(clsDatabase& db, const clsUser& client);

// The recommended row. A client on recommended values keeps them in its
// record: its own shares, and the weight-goal adjustment of its
// BaseMetabolicRate as the total. While custom values are in force the
// record holds the custom figures instead, so the shares are computed on a
// copy of the client with the override off (the record's own when the body
// data give no target) and the total is the weight-goal adjustment of bmr
// (Bmr of the client).
Shares RecommendedShares(clsDatabase& db, const clsUser& client);
qint32 RecommendedTotal(const clsUser& client, double bmr);
// The same total in kJ, rounded once from the unrounded kcal.
qint64 RecommendedTotalKilojoules(const clsUser& client, double bmr);
// The client's custom energy target in kJ (basCalculations::CustomTargetKilojoules).
qint64 CustomKilojoules(const clsUser& client, const clsUserDietaryOverride& custom);

// kcal in kJ with its fraction (2000 gives 8368, 1850 gives 7740.4: the
// noise of 4.184 held in binary is dropped).
double ToKilojoules(double kcal);
// kJ in kcal, fraction kept (8370 gives about 2000.478).
double ToKcal(double kilojoules);

// Stores the client's custom values: the client's CustomDietaryValues row
// under userID is replaced by values (ratios, TotalCalories and the thirteen
// nutrients; VitaminD and VitaminE stay empty) and the client's User row
// gets the override flag, energy (kcal, fraction kept) and the three ratios
// of values. Both commit together or neither does; the client object takes
// the new override values only once they are committed. A database failure
// reaches the caller with the database's code and message.
void SaveCustom(clsDatabase& db, clsUser& client, qint32 userID, const clsUserDietaryOverride& values, double energy);

}  // namespace DietaryNeeds
