#include "reports/clsRecipes.h"

#include "data/clsDatabase.h"

void clsRecipes::GetRecipeList(clsDatabase& db) {
  Read(db.RecipeGetList(), [](const RecordSet& row, mudtRecipe& recipe) {
    recipe.RecipeID = row.Field("RecipeID").IntegerValue();
    recipe.Title = row.Field("Title").StringValue();
    recipe.Recipe = row.Field("Recipe").StringValue();
    return recipe.RecipeID;
  });
}
