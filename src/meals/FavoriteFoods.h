#pragma once

#include <QString>
#include <array>
#include <vector>

class clsFavorites;
struct clsFavorite;

// A client's favourite foods as the meal planner keeps them: each with one
// measure and the meals (codes 0 to 5) it is meant for. Every change is
// written at once through the favourites collection, which then holds what
// is stored.
namespace FavoriteFoods {

// The six meal flags, indexed by meal code: Breakfast, AMSnack, Lunch,
// PMSnack, Dinner, EveSnack.
using MealChoice = std::array<bool, 6>;
MealChoice MealsOf(const clsFavorite& favorite);

// Makes the food a favourite of exactly the chosen meals with that measure:
// a new favourite when the collection holds none for it, otherwise the
// favourite's measure and all six flags replaced.
void Choose(clsFavorites& favorites, qint32 userId, qint32 foodId, const QString& name, double gramWeight,
            const QString& measure, const MealChoice& meals);

// Takes the favourite out of one meal, keeping its measure; a favourite
// left without a meal is deleted. Nothing for a food without a favourite.
void TakeOutOfMeal(clsFavorites& favorites, qint32 userId, qint32 foodId, qint64 mealCode);

// One row of the planner's favourites list: a meal's header (food ID 0) or
// a favourite's food under the meal it is flagged for.
struct ListRow {
  qint64 FoodID = 0;
  qint64 MealCode = 0;
  QString Text;
  bool IsHeader() const { return FoodID == 0; }
};
// Reloads the client's favourites into the collection and gives the list:
// each meal's header in meal order followed by its favourites by name
// (trimmed). Without any favourite, the six headers alone.
std::vector<ListRow> ListRows(clsFavorites& favorites, qint32 userId);

}  // namespace FavoriteFoods
