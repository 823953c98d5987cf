#include "meals/FavoriteFoods.h"

#include "data/clsFavorites.h"
#include "meals/MealFigures.h"

namespace FavoriteFoods {

MealChoice MealsOf(const clsFavorite& favorite) {
  return {favorite.Breakfast, favorite.AMSnack, favorite.Lunch, favorite.PMSnack, favorite.Dinner, favorite.EveSnack};
}

void Choose(clsFavorites& favorites, qint32 userId, qint32 foodId, const QString& name, double gramWeight,
            const QString& measure, const MealChoice& meals) {
  if (favorites.Item(clsFavorites::KeyOf(foodId))) {
    favorites.Edit(userId, foodId, gramWeight, measure, meals[0], meals[1], meals[2], meals[3], meals[4], meals[5]);
  } else {
    favorites.Add(userId, foodId, gramWeight, measure, meals[0], meals[1], meals[2], meals[3], meals[4], meals[5],
                  name);
  }
}

void TakeOutOfMeal(clsFavorites& favorites, qint32 userId, qint32 foodId, qint64 mealCode) {
  const clsFavoriteRef favorite = favorites.Item(clsFavorites::KeyOf(foodId));
  if (!favorite) return;
  MealChoice meals = MealsOf(*favorite);
  if (mealCode >= 0 && mealCode < qint64(meals.size())) meals[size_t(mealCode)] = false;
  bool anyLeft = false;
  for (const bool meal : meals) anyLeft = anyLeft || meal;
  if (anyLeft) {
    favorites.Edit(userId, foodId, favorite->GramWeight, favorite->Measure, meals[0], meals[1], meals[2], meals[3],
                   meals[4], meals[5]);
  } else {
    favorites.Delete(userId, foodId);
  }
}

std::vector<ListRow> ListRows(clsFavorites& favorites, qint32 userId) {
  favorites.GetFavorites(userId);
  std::vector<ListRow> list;
  const RecordSetRef rows = favorites.QuickList(userId);
  if (rows) {
    for (; !rows->Eof(); rows->MoveNext()) {
      ListRow row;
      row.FoodID = rows->Field(u"FoodID").IntegerValue();
      row.MealCode = rows->Field(u"MealCode").IntegerValue();
      row.Text =
          row.IsHeader() ? MealFigures::MealCodeName(row.MealCode) : rows->Field(u"Name").StringValue().trimmed();
      list.push_back(row);
    }
    rows->Close();
  }
  if (list.empty()) {
    for (qint64 code = 0; code < 6; ++code) list.push_back({0, code, MealFigures::MealCodeName(code)});
  }
  return list;
}

}  // namespace FavoriteFoods
