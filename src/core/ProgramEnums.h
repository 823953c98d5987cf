#pragma once

#include <QtGlobal>

// The program's enumerations. Each is stored as an integer in the database
// and in files, so a value outside the named ones can reach the code; every
// enumeration therefore keeps the 64-bit underlying type and callers cast
// raw integers with static_cast.
namespace basMain {

enum class GenderEnum : qint64 { Male = 0, Female = 1 };

enum class GoalsEnum : qint64 { Lose = 0, Maintain = 1, Gain = 2 };

enum class ActivityLevelEnum : qint64 { Sedentary = 0, ModeratelyActive = 1, Active = 2, VeryActive = 3 };

enum class BodyTypeEnum : qint64 { TypeI = 0, TypeII = 1, TypeIII = 2 };

enum class ProteinTypeEnum : qint64 {
  SedentaryAdult = 0,
  ExercisingAdult = 1,
  CompetitiveAthlete = 2,
  TeenageAthlete = 3,
  AdultBuildingMuscle = 4,
  AthleteRestrictingCalories = 5,
  Child = 6
};

// The life-stage groups of the Dietary Reference Intakes. The first five keep
// the numbers and the RDAValues rows of the program's first five groups,
// which hold the groups named beside them. A "Lactating" group is a woman
// whose prenatal or postnatal box is ticked: the one box stands for
// pregnancy and lactation alike.
enum class AgeGroupEnum : qint64 {
  Infant = 0,       // 7-12 months
  Child = 1,        // 4-8 years
  AdultMale = 2,    // men of 31-50 years
  AdultFemale = 3,  // women of 31-50 years
  Lactating = 4,    // pregnant or nursing, 31 years and over
  Infant0To6Months = 5,
  Child1To3 = 6,
  Male9To13 = 7,
  Male14To18 = 8,
  Male19To30 = 9,
  Male51To70 = 10,
  MaleOver70 = 11,
  Female9To13 = 12,
  Female14To18 = 13,
  Female19To30 = 14,
  Female51To70 = 15,
  FemaleOver70 = 16,
  Lactating14To18 = 17,  // pregnant or nursing, 18 years and under
  Lactating19To30 = 18,
};

enum class SiteMethodEnum : qint64 {
  OneSite = 0,
  ThreeSites = 1,
  FiveSites = 2,
  NineSites = 3,
  PercentEntered = 4,
  WeightOnly = 5
};

enum class FoodTypeEnum : qint64 { Protein = 0, Fat = 1, Carbohydrate = 2 };

enum class UnitTypeEnum : qint64 { Imperial = 0, Metric = 1 };

enum class EnergyTypeEnum : qint64 { Kcal = 0, Kilojoules = 1 };

// How food measures are shown: household measures or grams.
enum class FoodDisplayTypeEnum : qint64 { USHousehold = 0, Grams = 1 };

// Whether the body-composition scale interface is offered.
enum class TanitaTypeEnum : qint64 { Off = 0, On = 1 };

// The date setting is kept and stored; nothing gives it a meaning.
enum class DateTypeEnum : qint64 { Default = 0 };

// Toolbar button states.
enum class ButtonStatusEnum : qint64 { NoChange = 0, Enabled = 1, Disabled = 2, Hidden = 3 };

// The direction of a copy of meals between clients: into the current
// client, or out of it.
enum class MealCopyTypeEnum : qint64 { CopyFrom = 0, CopyTo = 1 };

enum class StatusEnum : qint64 { Insert = 1, Update = 2, Delete = 3 };

// The pay arrangement of a consultant's service: stored as its integer; the
// program gives no value a meaning.
enum class PayTypeEnum : qint64 {};

// The kind of a client's receipt, stored in Transactions.ReceiptType.
enum class ReceiptTypeEnum : qint64 { Check = 1, CreditCard = 2, Cash = 3, Credit = 4, Refund = 5 };

// The cardiovascular test of a fitness assessment.
enum class CardioTypeEnum : qint64 { StepTest = 1, BikeTest = 2 };

// The muscular endurance test of a fitness assessment.
enum class MuscularEnduranceTypeEnum : qint64 { SitUps = 1, PushUps = 2 };

// The kind of a library exercise.
enum class ExerciseTypeEnum : qint64 { Weights = 0, Cardio = 1 };

// A workout entry: cardio, or the body area of a resistance exercise.
enum class ExerciseCodeEnum : qint64 { Cardio = 0, Arms = 1, Back = 2, Chest = 3, Legs = 4, Shoulders = 5, Waist = 6 };

// The six meals of a day, stored in the MealCode columns.
enum class MealCodeEnum : qint64 { Breakfast = 0, AMSnack = 1, Lunch = 2, PMSnack = 3, Dinner = 4, EveningSnack = 5 };

// The scope of a food exchange: the meals it reaches. Templates covers every
// date of the client, as AllDates does.
enum class ExchangeEnum : qint64 { Meal = 1, Day = 2, AllDates = 3, DateRange = 4, Templates = 5 };

// The report kinds of the report builder. No report answers 5; the numbers
// left out are no report either.
enum class ReportTypeEnum : qint64 {
  CaloricBudget = 0,
  NutrientSummaryProfile = 1,
  MealPlanner = 2,
  MealDetails = 3,
  DietaryAnalysis = 4,
  VitaminMineralDetail = 5,
  BodyProfile = 6,
  BodyComposition = 7,
  BodyMeasurements = 8,
  GroceryList = 9,
  ClientProfile = 10,
  ClientNotes = 11,
  Exercise = 12,
  ClientHealthSummary = 23,
  FAMHistory = 24,
  FAMComparison = 25,
  VitaminsMinerals = 26,
  ScaleSheet = 28,
  RmrSheet = 29
};

}  // namespace basMain
