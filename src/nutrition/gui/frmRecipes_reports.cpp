// The recipe window's report buttons. The preparation preview, the food
// label and the nutrient summary come with the nutrition label; until then
// each says it is not there yet.
#include "app/gui/Features.h"
#include "nutrition/gui/frmRecipes.h"
#include "ui/xPushButton.h"

void frmRecipes::cmdPreparation_Action(xPushButton* /*button*/) {
  Features::NotAvailable(QStringLiteral("The recipe preparation report"));
}

void frmRecipes::cmdFoodLabel_Action(xPushButton* /*button*/) { FoodLabelReport(); }

void frmRecipes::cmdNutrientSummary_Action(xPushButton* /*button*/) { NutrientSummaryReport(); }

void frmRecipes::FoodLabelReport() { Features::NotAvailable(QStringLiteral("The recipe food label")); }

void frmRecipes::NutrientSummaryReport() { Features::NotAvailable(QStringLiteral("The recipe nutrient summary")); }
