#pragma once

class clsDatabaseCheck;

// The work of the one-time patches of the after-launch health check, one
// function per patch. The check calls each inside its frame (display name
// set, one nested transaction, errors recorded under the name), so a patch
// runs its statements through check.SqlExecute, reads through
// check.SqlGetCount and raises on failure; its marker, stored with
// clsDataInfo::StoreValue on check.Db(), commits with its work.
//
// Each answers whether the patch is part of this program: false means it
// is not there yet and nothing was done (no marker, no change).
namespace DatabasePatches {

bool Patch_MeasureId_StartingId(clsDatabaseCheck& check);
bool Patch_Missing_Measures(clsDatabaseCheck& check);
bool Patch_MeasureId_WebConflict(clsDatabaseCheck& check);
bool Patch_RdaValues(clsDatabaseCheck& check);
bool Patch_Qelvora(clsDatabaseCheck& check);
bool Patch_FamPrimaryKey(clsDatabaseCheck& check);
bool Patch_Aus_FoodIDs(clsDatabaseCheck& check);
bool Patch_OldMainFoods(clsDatabaseCheck& check);
bool Patch_Measure_7_9(clsDatabaseCheck& check);
bool Patch_Handout_12_1_5(clsDatabaseCheck& check);
bool Patch_DropFoodServings(clsDatabaseCheck& check);
bool Patch_SiteMethod(clsDatabaseCheck& check);
bool Patch_Qvr_DeleteFoods(clsDatabaseCheck& check);

}  // namespace DatabasePatches
