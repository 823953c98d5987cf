#pragma once

#include "reports/LibraryDocumentList.h"

#include <QString>

class clsDatabase;

// One ready-made recipe handout of the library (not a recipe of the recipe
// editor): its title and the file name of its document in the library's
// "Handouts" folder.
struct mudtRecipe {
  qint64 RecipeID = 0;
  QString Recipe;
  QString Title;
};

// The recipe handouts of table Recipe, by Title.
class clsRecipes : public LibraryDocumentList<mudtRecipe> {
public:
  // Reads every row afresh; a database failure reaches the caller.
  void GetRecipeList(clsDatabase& db);
};
