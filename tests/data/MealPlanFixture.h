#pragma once

#include "data/MealFixture.h"

// The meal fixture with, besides:
// - food 103 "Orange" (60 kcal, category 10);
// - the template client 4 "Template 2000" (Master 1) with breakfast apple
//   on 1 March 2024 (note "Template breakfast"), lunch potato on 3 March
//   and dinner soup on 10 March;
// - the meal favourite "Light lunch": apple (182 g "medium", no MeasureID),
//   potato (173 g "serving(s)", MeasureID 3), half a soup (250 g "bowl",
//   MeasureID 7), note "Keep it light"; and "Kid's breakfast": cereal
//   (30 g "cup", MeasureID 5) without a note.
class MealPlanFixture : public MealFixture {
protected:
  void SetUp() override {
    MealFixture::SetUp();
    Exec(R"sql(
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, ServingSize, Master) VALUES (103, 10, 'Orange', 60, 1, 1);
      INSERT INTO [User] (UserID, FirstName, LastName, Gender, Weight, Master) VALUES (4, 'Template', '2000', 0, 0, 1);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
        VALUES (4, '2024-03-01 00:00:00', 0, 100, 182, 'medium', 1, NULL),
               (4, '2024-03-03 00:00:00', 2, 101, 173, 'serving(s)', 1, 3),
               (4, '2024-03-10 00:00:00', 4, -7, 250, 'bowl', 1, 7);
      INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion)
        VALUES (4, '2024-03-01 00:00:00', 0, 'Template breakfast');
      INSERT INTO MealFavoriteItem (MealFavoriteName, FoodID, GramWeight, Measure, NumberOfServings, MeasureID)
        VALUES ('Light lunch', 100, 182, 'medium', 1, NULL),
               ('Light lunch', 101, 173, 'serving(s)', 1, 3),
               ('Light lunch', -7, 250, 'bowl', 0.5, 7),
               ('Kid''s breakfast', 102, 30, 'cup', 1, 5);
      INSERT INTO MealFavoriteNote (MealFavoriteName, Note) VALUES ('Light lunch', 'Keep it light');
    )sql");
  }

  // "date meal food servings measureId" of the client's stored items, in
  // date, meal and food order; the date as SQL date text.
  QStringList ItemsOf(qint32 userId) {
    return Texts(QStringLiteral("SELECT substr(MealDate, 1, 10) || ' ' || MealCode || ' ' || FoodID || ' ' || "
                                "NumberOfServings || ' ' || IFNULL(MeasureID, 'NULL') FROM MealItem WHERE UserID = ") +
                 QString::number(userId) + QStringLiteral(" ORDER BY MealDate, MealCode, FoodID"));
  }

  // "date meal note" of the client's stored notes, in date and meal order.
  QStringList NotesOf(qint32 userId) {
    return Texts(QStringLiteral("SELECT substr(MealDate, 1, 10) || ' ' || MealCode || ' ' || IFNULL(Suggestion, "
                                "'NULL') FROM MealSuggestion WHERE UserID = ") +
                 QString::number(userId) + QStringLiteral(" ORDER BY MealDate, MealCode, Suggestion"));
  }

  // The first column of every committed row, as text.
  QStringList Texts(const QString& sql) {
    QStringList texts;
    for (const QVariant& value : Committed(sql)) texts << value.toString();
    return texts;
  }
};
