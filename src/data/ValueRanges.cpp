#include "data/ValueRanges.h"

#include "core/ProgramEnums.h"
#include "core/RuntimeException.h"
#include "core/VarTypes.h"
#include "data/FoodAmounts.h"

#include <cmath>

namespace ValueRanges {

bool Holds(const Range& range, double value) {
  if (!std::isfinite(value)) return false;
  if (range.Whole && value != std::trunc(value)) return false;
  if (range.ZeroIsNone && value == 0) return true;
  return (range.AboveLow ? value > range.Low : value >= range.Low) && value <= range.High;
}

bool LowIsStorage(const Range& range) { return range.Low <= -kFloatMax || range.Low == kInt32Min; }
bool HighIsStorage(const Range& range) { return range.High >= kFloatMax || range.High == kInt32Max; }

QString Words(const Range& range) {
  const QString kind = range.Whole ? QStringLiteral("a whole number") : QStringLiteral("a number");
  const QString low = VarTypes::ToStringCode(range.Low);
  QString words;
  if (LowIsStorage(range) && HighIsStorage(range)) {
    words = kind;
  } else if (range.AboveLow) {
    words = HighIsStorage(range)
                ? QStringLiteral("%1 more than %2").arg(kind, low)
                : QStringLiteral("%1 more than %2 and at most %3").arg(kind, low, VarTypes::ToStringCode(range.High));
  } else if (HighIsStorage(range)) {
    words = QStringLiteral("%1 of %2 or more").arg(kind, low);
  } else if (range.Low == range.High) {
    words = low;
  } else {
    words = QStringLiteral("%1 between %2 and %3").arg(kind, low, VarTypes::ToStringCode(range.High));
  }
  return range.ZeroIsNone ? QStringLiteral("0 (none entered) or ") + words : words;
}

QString DateWords(const Column& column) {
  const QString low = VarTypes::ToStringCode(column.Numbers.Low);
  if (column.Past) return QStringLiteral("a date from %1 on and before today").arg(low);
  return QStringLiteral("a date between %1 and %2").arg(low, VarTypes::ToStringCode(column.Numbers.High));
}

namespace {

using basMain::ActivityLevelEnum;
using basMain::BodyTypeEnum;
using basMain::ExerciseCodeEnum;
using basMain::ExerciseTypeEnum;
using basMain::GenderEnum;
using basMain::GoalsEnum;
using basMain::MealCodeEnum;
using basMain::ProteinTypeEnum;

// The choices of a list the windows offer, numbered from 0.
template <typename Enum>
constexpr Range Choice(Enum last) {
  return {0, double(last), true};
}

// The rows of the tables the import names by identifier: clients, recipes,
// measures, food categories and the activities of the exercise energy list
// are numbered from 1; foods and exercises are supplied under positive
// numbers and made by users under negative ones.
constexpr Range kRowNumber{1, kInt32Max, true};
constexpr Range kSignedRowNumber{kInt32Min, kInt32Max, true};

// A client's weight as stored, in pounds: the wizard's 990 lb, or its 450 kg
// at the exact 2.20462 lb a kilogram, at most. The wizard asks for it, and a
// template has the default one; a goal weight of 0 is none.
constexpr Range kStoredWeight{kWeightPounds.Low, 992.1};
constexpr Range kGoalWeight{kStoredWeight.Low, kStoredWeight.High, false, true};
static_assert(kStoredWeight.High >= kWeightPounds.High && kStoredWeight.High >= kWeightKilograms.High * 2.20462);
// A client's height as stored, in decimal feet: between the wizard's
// smallest (1 ft, or 31 cm) and tallest (9 ft 11 in, or 300 cm) entries.
constexpr Range kStoredHeight{kHeightFeet.Low, 10};
static_assert(kStoredHeight.Low <= kHeightCentimeters.Low / 30.48);
static_assert(kStoredHeight.High >= kHeightFeet.High + kHeightInches.High / 12 &&
              kStoredHeight.High >= kHeightCentimeters.High / 30.48);
// The protein, fat and carbohydrate shares in whole percent: the dietary
// needs window's entries add up to 100, the wizard's computed ones too.
constexpr Range kShare{0, 100, true};
// Energy a day in kcal: the dietary needs window's custom total (five
// digits, in kcal or kJ, and more than 0), which also becomes the client's
// energy need.
constexpr Range kDailyEnergy = kDietaryEntry;
constexpr Range kCustomDailyEnergy{1, kDailyEnergy.High, true};
// Servings and a serving's size, as the food editor, the planner and the
// recipe window take them; the recipe window takes no ingredient of 0
// servings.
constexpr Range kServings{0, FoodAmounts::kMaxServings};
constexpr Range kIngredientServings{0, FoodAmounts::kMaxServings, false, false, true};
constexpr Range kRecipeServings{1, FoodAmounts::kMaxServings, true};
// The most servings of a food a day (the food editor stores 1).
constexpr Range kMaxIntake{0, FoodAmounts::kMaxServings, true};
// The grams of one measure of a food, as the food editor takes them; a meal
// item and an ingredient hold the grams of their measure.
constexpr Range kMeasureGrams{0, FoodAmounts::kMaxServings};

Column Text(const char* table, const char* name, bool required = false) {
  return {table, name, "", Kind::Text, {}, kLineCharacters, required};
}
// The identifier a row is found again by in another database: one form,
// as the export writes it, since any other text would be another row.
Column TransferKey(const char* table) { return {table, "TransferID", "", Kind::TransferKey, {}, kLineCharacters}; }
Column Note(const char* table, const char* name, qsizetype characters = kNoteCharacters) {
  return {table, name, "", Kind::Note, {}, characters};
}
Column Number(const char* table, const char* name, const Range& range, bool required = false) {
  return {table, name, "", Kind::Number, range, 0, required};
}
Column Identifier(const char* table, const char* name, const Range& range = kRowNumber, bool required = true) {
  return {table, name, "", Kind::Identifier, range, 0, required};
}
Column Flag(const char* table, const char* name) { return {table, name, "", Kind::Flag}; }
Column Date(const char* table, const char* name, bool required = false) {
  return {table, name, "", Kind::Date, kDateYears, 0, required};
}
// The wizard asks for a birth date before today; a client may lack one.
Column BirthDate(const char* table, const char* name) {
  Column column = Date(table, name);
  column.Past = true;
  return column;
}

// The caption of each column's field, as the windows name it.
struct ColumnCaption {
  const char* Table;
  const char* Name;
  const char* Caption;
};
constexpr ColumnCaption kCaptions[] = {
    {"User", "UserID", "client number"},
    {"User", "FirstName", "first name"},
    {"User", "LastName", "last name"},
    {"User", "Street", "street"},
    {"User", "City", "city"},
    {"User", "State", "state"},
    {"User", "PostalCode", "zip"},
    {"User", "Country", "country"},
    {"User", "Phone1Description", "description of phone 1"},
    {"User", "Phone1Number", "phone number 1"},
    {"User", "Phone2Description", "description of phone 2"},
    {"User", "Phone2Number", "phone number 2"},
    {"User", "Phone3Description", "description of phone 3"},
    {"User", "Phone3Number", "phone number 3"},
    {"User", "Email1", "email 1"},
    {"User", "Email2", "email 2"},
    {"User", "TransferID", "transfer identifier"},
    {"User", "Notes", "notes"},
    {"User", "BirthDate", "birth date"},
    {"User", "Weight", "weight"},
    {"User", "Gender", "gender"},
    {"User", "Height", "height"},
    {"User", "WeightGoals", "weight goal"},
    {"User", "BodyType", "body type"},
    {"User", "Profession", "activity level"},
    {"User", "ProteinRequirements", "protein requirement"},
    {"User", "BaseMetabolicRate", "energy need"},
    {"User", "ProteinRatio", "protein share"},
    {"User", "CarbohydrateRatio", "carbohydrate share"},
    {"User", "FatRatio", "fat share"},
    {"User", "BodyFatPct", "body fat"},
    {"User", "BodyFatPctGoal", "resting metabolic rate"},
    {"User", "GoalStartDate", "goal start date"},
    {"User", "GoalWeight", "goal weight"},
    {"User", "GoalDate", "goal date"},
    {"User", "Master", "template flag"},
    {"User", "HeartDisease", "heart disease"},
    {"User", "LiverDisease", "liver disease"},
    {"User", "PancreaticDisease", "pancreatic disease"},
    {"User", "Anemia", "anemia"},
    {"User", "KidneyDisease", "kidney disease"},
    {"User", "Lactation", "lactation"},
    {"User", "Hypoglycemia", "hypoglycemia"},
    {"User", "Diabetes", "diabetes"},
    {"User", "Hypertension", "hypertension"},
    {"User", "UserOverride", "custom dietary values flag"},
    {"Food", "FoodID", "food number"},
    {"Food", "CategoryID", "category"},
    {"Food", "Name", "food name"},
    {"Food", "TransferID", "transfer identifier"},
    {"Food", "Master", "supplied flag"},
    {"Food", "Calories", "calories"},
    {"Food", "Fat", "fat"},
    {"Food", "Sodium", "sodium"},
    {"Food", "Carbohydrates", "carbohydrates"},
    {"Food", "SaturatedFat", "saturated fat"},
    {"Food", "Cholesterol", "cholesterol"},
    {"Food", "Protein", "protein"},
    {"Food", "Fiber", "fiber"},
    {"Food", "Sugars", "sugars"},
    {"Food", "Pot", "potassium"},
    {"Food", "A", "vitamin A"},
    {"Food", "Thi", "thiamin"},
    {"Food", "Rib", "riboflavin"},
    {"Food", "Nia", "niacin"},
    {"Food", "B6", "vitamin B6"},
    {"Food", "B12", "vitamin B12"},
    {"Food", "Fol", "folic acid"},
    {"Food", "C", "vitamin C"},
    {"Food", "Calc", "calcium"},
    {"Food", "Iron", "iron"},
    {"Food", "Mag", "magnesium"},
    {"Food", "Zn", "zinc"},
    {"Food", "Phosphorus", "phosphorus"},
    {"Food", "Folate", "folate"},
    {"Food", "MonoFat", "monounsaturated fat"},
    {"Food", "PolyFat", "polyunsaturated fat"},
    {"Food", "MaxIntakeMale", "most servings a day for men"},
    {"Food", "MaxIntakeFemale", "most servings a day for women"},
    {"Food", "ServingSize", "serving size"},
    {"FoodMeasure", "FoodID", "food number"},
    {"FoodMeasure", "MeasureID", "measure number"},
    {"FoodMeasure", "GramWeight", "grams of the measure"},
    {"Measure", "MeasureID", "measure number"},
    {"Measure", "Description", "measure"},
    {"MealItem", "UserID", "client number"},
    {"MealItem", "MealDate", "meal date"},
    {"MealItem", "MealCode", "meal"},
    {"MealItem", "FoodID", "food number"},
    {"MealItem", "GramWeight", "grams"},
    {"MealItem", "Measure", "measure"},
    {"MealItem", "NumberOfServings", "servings"},
    {"MealItem", "MeasureID", "measure number"},
    {"MealSuggestion", "UserID", "client number"},
    {"MealSuggestion", "MealDate", "meal date"},
    {"MealSuggestion", "MealCode", "meal"},
    {"MealSuggestion", "Suggestion", "meal note"},
    {"UserExerciseEnergyNeeds", "UserID", "client number"},
    {"UserExerciseEnergyNeeds", "ExerciseEnergyID", "activity"},
    {"UserExerciseEnergyNeeds", "Duration", "minutes"},
    {"UserExerciseEnergyNeeds", "Frequency", "times a week"},
    {"CustomDietaryValues", "UserID", "client number"},
    {"CustomDietaryValues", "ProteinRatio", "protein share"},
    {"CustomDietaryValues", "FatRatio", "fat share"},
    {"CustomDietaryValues", "CarbohydrateRatio", "carbohydrate share"},
    {"CustomDietaryValues", "TotalCalories", "total calories"},
    {"CustomDietaryValues", "VitaminA", "vitamin A"},
    {"CustomDietaryValues", "VitaminC", "vitamin C"},
    {"CustomDietaryValues", "Thiamin", "thiamin"},
    {"CustomDietaryValues", "Riboflavin", "riboflavin"},
    {"CustomDietaryValues", "Niacin", "niacin"},
    {"CustomDietaryValues", "VitaminB6", "vitamin B6"},
    {"CustomDietaryValues", "Folate", "folate"},
    {"CustomDietaryValues", "VitaminB12", "vitamin B12"},
    {"CustomDietaryValues", "Calcium", "calcium"},
    {"CustomDietaryValues", "Potassium", "potassium"},
    {"CustomDietaryValues", "Magnesium", "magnesium"},
    {"CustomDietaryValues", "Iron", "iron"},
    {"CustomDietaryValues", "Zinc", "zinc"},
    {"Exercise", "ExerciseID", "exercise number"},
    {"Exercise", "ExerciseName", "exercise name"},
    {"Exercise", "ExerciseType", "exercise type"},
    {"Exercise", "TransferID", "transfer identifier"},
    {"UserExercise", "UserID", "client number"},
    {"UserExercise", "ExerciseID", "exercise number"},
    {"UserExercise", "ExerciseDate", "workout date"},
    {"UserExercise", "ExerciseCode", "body area"},
    {"UserExercise", "Sets", "set"},
    {"UserExercise", "Reps", "repetitions"},
    {"UserExercise", "Weight", "weight"},
    {"UserExercise", "Goal", "goal"},
    {"UserExercise", "Time", "minutes"},
    {"UserExercise", "Distance", "distance"},
    {"UserExercise", "Speed", "speed or level"},
    {"UserExercise", "HeartRate", "heart rate"},
    {"RecipeFoods", "RecipeID", "recipe number"},
    {"RecipeFoods", "SummaryFoodID", "food of the recipe's totals"},
    {"RecipeFoods", "RecipeName", "recipe name"},
    {"RecipeFoods", "RecipeServings", "servings"},
    {"RecipeFoods", "Preparation", "preparation"},
    {"RecipeFoods", "Allergens", "allergens"},
    {"RecipeFoods", "Manufacturer", "manufacturer"},
    {"RecipeItem", "RecipeID", "recipe number"},
    {"RecipeItem", "FoodID", "food number"},
    {"RecipeItem", "GramWeight", "grams"},
    {"RecipeItem", "Measure", "measure"},
    {"RecipeItem", "NumberOfServings", "servings"},
};

QList<Column> MakeImportedColumns() {
  QList<Column> columns;
  // Clients: the client window's texts (both names asked for), the wizard's
  // numbers, each of which the wizard (or a template's defaults) fills.
  columns << Text("User", "FirstName", true) << Text("User", "LastName", true);
  for (const char* name :
       {"Street", "City", "State", "PostalCode", "Country", "Phone1Description", "Phone1Number", "Phone2Description",
        "Phone2Number", "Phone3Description", "Phone3Number", "Email1", "Email2"}) {
    columns << Text("User", name);
  }
  columns << TransferKey("User");
  columns << Identifier("User", "UserID") << Note("User", "Notes") << BirthDate("User", "BirthDate")
          << Number("User", "Weight", kStoredWeight, true) << Number("User", "Gender", Choice(GenderEnum::Female), true)
          << Number("User", "Height", kStoredHeight, true)
          // A client the wizard never saw keeps no goal, body type, activity
          // or protein requirement: the export writes none, as stored.
          << Number("User", "WeightGoals", Choice(GoalsEnum::Gain))
          << Number("User", "BodyType", Choice(BodyTypeEnum::TypeIII))
          << Number("User", "Profession", Choice(ActivityLevelEnum::VeryActive))
          << Number("User", "ProteinRequirements", Choice(ProteinTypeEnum::Child))
          << Number("User", "BaseMetabolicRate", kDailyEnergy, true) << Number("User", "ProteinRatio", kShare, true)
          << Number("User", "CarbohydrateRatio", kShare, true) << Number("User", "FatRatio", kShare, true)
          << Number("User", "BodyFatPct", kBodyFatPercent)
          // The column holds the measured resting metabolic rate, in whole kcal.
          << Number("User", "BodyFatPctGoal", kRestingMetabolicRate) << Date("User", "GoalStartDate")
          << Number("User", "GoalWeight", kGoalWeight) << Date("User", "GoalDate");
  for (const char* name : {"Master", "HeartDisease", "LiverDisease", "PancreaticDisease", "Anemia", "KidneyDisease",
                           "Lactation", "Hypoglycemia", "Diabetes", "Hypertension", "UserOverride"}) {
    columns << Flag("User", name);
  }

  // Foods: the food editor's name, category (one of the list), serving size,
  // calories and other amounts, of which only the first two may be left out.
  columns << Identifier("Food", "FoodID", kSignedRowNumber) << Identifier("Food", "CategoryID")
          << Text("Food", "Name", true) << TransferKey("Food") << Flag("Food", "Master");
  for (const char* name :
       {"Calories", "Fat",    "Sodium", "Carbohydrates", "SaturatedFat", "Cholesterol", "Protein",    "Fiber",
        "Sugars",   "Pot",    "A",      "Thi",           "Rib",          "Nia",         "B6",         "B12",
        "Fol",      "C",      "Calc",   "Iron",          "Mag",          "Zn",          "Phosphorus", "Folate",
        "MonoFat",  "PolyFat"}) {
    columns << Number("Food", name, {0, FoodAmounts::MaxAmount(QString::fromLatin1(name))},
                      qstrcmp(name, "Calories") == 0);
  }
  columns << Number("Food", "MaxIntakeMale", kMaxIntake) << Number("Food", "MaxIntakeFemale", kMaxIntake)
          << Number("Food", "ServingSize", {0, FoodAmounts::MaxAmount(QStringLiteral("ServingSize"))}, true);
  columns << Identifier("FoodMeasure", "FoodID", kSignedRowNumber) << Identifier("FoodMeasure", "MeasureID")
          << Number("FoodMeasure", "GramWeight", kMeasureGrams);
  columns << Identifier("Measure", "MeasureID") << Text("Measure", "Description", true);

  // The planner's meal items and suggestions.
  columns << Identifier("MealItem", "UserID") << Date("MealItem", "MealDate", true)
          << Number("MealItem", "MealCode", Choice(MealCodeEnum::EveningSnack), true)
          << Identifier("MealItem", "FoodID", kSignedRowNumber) << Number("MealItem", "GramWeight", kMeasureGrams, true)
          << Text("MealItem", "Measure")
          << Number("MealItem", "NumberOfServings", kServings, true)
          // 0 or empty: the item keeps no measure.
          << Identifier("MealItem", "MeasureID", {kRowNumber.Low, kRowNumber.High, true, true}, false);
  columns << Identifier("MealSuggestion", "UserID") << Date("MealSuggestion", "MealDate")
          << Number("MealSuggestion", "MealCode", Choice(MealCodeEnum::EveningSnack), true)
          << Note("MealSuggestion", "Suggestion", kSuggestionCharacters);

  // The wizard's weekly exercises and the dietary needs window's targets.
  columns << Identifier("UserExerciseEnergyNeeds", "UserID")
          << Identifier("UserExerciseEnergyNeeds", "ExerciseEnergyID")
          << Number("UserExerciseEnergyNeeds", "Duration", kExerciseMinutes)
          << Number("UserExerciseEnergyNeeds", "Frequency", kExerciseTimesAWeek);
  // The window stores a share left empty as 0, and asks for the energy.
  columns << Identifier("CustomDietaryValues", "UserID") << Number("CustomDietaryValues", "ProteinRatio", kShare, true)
          << Number("CustomDietaryValues", "FatRatio", kShare, true)
          << Number("CustomDietaryValues", "CarbohydrateRatio", kShare, true)
          << Number("CustomDietaryValues", "TotalCalories", kCustomDailyEnergy, true);
  for (const char* name : {"VitaminA", "VitaminC", "Thiamin", "Riboflavin", "Niacin", "VitaminB6", "Folate",
                           "VitaminB12", "Calcium", "Potassium", "Magnesium", "Iron", "Zinc"}) {
    columns << Number("CustomDietaryValues", name, kDietaryEntry);
  }

  // The exercise library and the workout log.
  columns << Identifier("Exercise", "ExerciseID", kSignedRowNumber) << Text("Exercise", "ExerciseName", true)
          << Number("Exercise", "ExerciseType", Choice(ExerciseTypeEnum::Cardio)) << TransferKey("Exercise");
  columns << Identifier("UserExercise", "UserID") << Identifier("UserExercise", "ExerciseID", kSignedRowNumber)
          << Date("UserExercise", "ExerciseDate")
          << Number("UserExercise", "ExerciseCode", Choice(ExerciseCodeEnum::Waist))
          // The log numbers a day's sets itself.
          << Number("UserExercise", "Sets", kRepetitions) << Number("UserExercise", "Reps", kRepetitions);
  for (const char* name : {"Weight", "Goal", "Time", "Distance", "Speed"}) {
    columns << Number("UserExercise", name, kWorkoutMeasure);
  }
  columns << Number("UserExercise", "HeartRate", kHeartRate);

  // Recipes: the recipe window's servings.
  columns << Identifier("RecipeFoods", "RecipeID") << Identifier("RecipeFoods", "SummaryFoodID", kSignedRowNumber)
          << Text("RecipeFoods", "RecipeName", true) << Number("RecipeFoods", "RecipeServings", kRecipeServings, true)
          << Note("RecipeFoods", "Preparation") << Note("RecipeFoods", "Allergens")
          << Note("RecipeFoods", "Manufacturer");
  columns << Identifier("RecipeItem", "RecipeID") << Identifier("RecipeItem", "FoodID", kSignedRowNumber)
          << Number("RecipeItem", "GramWeight", kMeasureGrams, true) << Text("RecipeItem", "Measure")
          << Number("RecipeItem", "NumberOfServings", kIngredientServings, true);
  for (Column& column : columns) {
    for (const ColumnCaption& caption : kCaptions) {
      if (qstrcmp(caption.Table, column.Table) == 0 && qstrcmp(caption.Name, column.Name) == 0) {
        column.Caption = caption.Caption;
      }
    }
    if (*column.Caption == 0) {
      throw RuntimeException(-1, QStringLiteral("No caption is known for the column %1 of %2.")
                                     .arg(QLatin1String(column.Name), QLatin1String(column.Table)));
    }
  }
  return columns;
}

}  // namespace

const QList<Column>& ImportedColumns() {
  static const QList<Column> columns = MakeImportedColumns();
  return columns;
}

const Column& Imported(const char* table, const char* name) {
  for (const Column& column : ImportedColumns()) {
    if (qstrcmp(column.Table, table) == 0 && qstrcmp(column.Name, name) == 0) return column;
  }
  throw RuntimeException(
      -1, QStringLiteral("No range is known for the column %1 of %2.").arg(QLatin1String(name), QLatin1String(table)));
}

}  // namespace ValueRanges
