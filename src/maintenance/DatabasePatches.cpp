#include "maintenance/DatabasePatches.h"

// The one-time patches are not part of the program yet: each says so and
// leaves the database alone, so no marker is stored and a later version
// that has them still applies them.

namespace DatabasePatches {

bool Patch_MeasureId_StartingId(clsDatabaseCheck&) { return false; }
bool Patch_Missing_Measures(clsDatabaseCheck&) { return false; }
bool Patch_MeasureId_WebConflict(clsDatabaseCheck&) { return false; }
bool Patch_RdaValues(clsDatabaseCheck&) { return false; }
bool Patch_Qelvora(clsDatabaseCheck&) { return false; }
bool Patch_FamPrimaryKey(clsDatabaseCheck&) { return false; }
bool Patch_Aus_FoodIDs(clsDatabaseCheck&) { return false; }
bool Patch_OldMainFoods(clsDatabaseCheck&) { return false; }
bool Patch_Measure_7_9(clsDatabaseCheck&) { return false; }
bool Patch_Handout_12_1_5(clsDatabaseCheck&) { return false; }
bool Patch_DropFoodServings(clsDatabaseCheck&) { return false; }
bool Patch_SiteMethod(clsDatabaseCheck&) { return false; }
bool Patch_Qvr_DeleteFoods(clsDatabaseCheck&) { return false; }

}  // namespace DatabasePatches
