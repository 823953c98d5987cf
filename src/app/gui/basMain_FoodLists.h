#pragma once

class QWidget;

namespace basMain {

// Every open window with a list of foods, recipes or favourite foods reads
// them again, but the window the change was made in (source): the meal
// planner's food list, dates and favourite foods, the recipe window's food
// library and recipes, and the food editor's food list (its shown food and
// edits stay). Called after foods or recipes are saved, deleted or imported.
void RefreshFoodLists(const QWidget* source = nullptr);

// Every open list of meal favourites but the source's reads them again: the
// meal planner's Fav Meals page and Manage Meal Favorites. Called after a
// meal favourite is saved, renamed or deleted.
void RefreshMealFavoriteLists(const QWidget* source = nullptr);

}  // namespace basMain
