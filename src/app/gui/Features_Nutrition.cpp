// Foods, meals, recipes, handouts and meal templates.
#include "app/gui/Features.h"

#include "meals/gui/frmMeals.h"
#include "nutrition/gui/frmDeleteTemplates.h"
#include "nutrition/gui/frmFoodDetails.h"
#include "nutrition/gui/frmMealFavorites.h"
#include "nutrition/gui/frmMealTemplate.h"
#include "nutrition/gui/frmRDA.h"
#include "nutrition/gui/frmRecipes.h"
#include "reports/gui/frmHandouts.h"
#include "reports/gui/frmTemplateList.h"

namespace Features {

baseWindow* NewfrmMeals() { return new frmMeals; }

baseWindow* NewfrmFoodDetails() { return new frmFoodDetails; }

baseWindow* NewfrmRecipes() { return new frmRecipes; }

Window* NewfrmRDA() { return new frmRDA; }

Window* NewfrmMealFavorites() { return new frmMealFavorites; }

Window* NewfrmHandouts(bool recipes) { return new frmHandouts(recipes, *basMain::ALDB()); }

Window* NewfrmTemplateList() { return new frmTemplateList; }

void NewMealTemplate() { frmMealTemplate::NewMealTemplate(); }

void UserDeleteTemplates() { frmDeleteTemplates::UserDeleteTemplates(); }

}  // namespace Features
