#include "meals/MealPlanningDialogs.h"

#include "core/MessageStrings.h"

iMealPlanningDialogs::~iMealPlanningDialogs() = default;

namespace {

// The dialogs while they are not part of the program: each says so and is
// taken as cancelled.
class AbsentMealPlanningDialogs : public iMealPlanningDialogs {
public:
  ExchangeChoice Exchange(qint64, const QString&, const QString&) override {
    NotThereYet(QStringLiteral("Exchanging foods"));
    return {};
  }
  bool AdvancedExchange(const ReplaceFoodCall&) override {
    NotThereYet(QStringLiteral("The advanced exchange"));
    return false;
  }
  bool CopyMeals(const clsMealItems&, const NullableDate&, basMain::MealCopyTypeEnum) override {
    NotThereYet(QStringLiteral("Copying meals"));
    return true;
  }
  DeleteMealDatesChoice DeleteMealDates() override {
    NotThereYet(QStringLiteral("Deleting meal dates"));
    DeleteMealDatesChoice cancelled;
    cancelled.Cancel = true;
    return cancelled;
  }
  FavoriteMealsChoice Favorite() override {
    NotThereYet(QStringLiteral("Choosing the meals of a favorite food"));
    return {};
  }
  void MealHistory() override { NotThereYet(QStringLiteral("The meal copy history")); }

private:
  static void NotThereYet(const QString& feature) {
    MessageStrings::MessageBoxAL(feature + QStringLiteral(" is not available yet."));
  }
};

std::shared_ptr<iMealPlanningDialogs>& Slot() {
  static std::shared_ptr<iMealPlanningDialogs> dialogs;
  return dialogs;
}

}  // namespace

namespace MealPlanningDialogs {

iMealPlanningDialogs& Absent() {
  static AbsentMealPlanningDialogs absent;
  return absent;
}

iMealPlanningDialogs& Current() { return Slot() ? *Slot() : Absent(); }

std::shared_ptr<iMealPlanningDialogs> Install(std::shared_ptr<iMealPlanningDialogs> dialogs) {
  std::swap(Slot(), dialogs);
  return dialogs;
}

}  // namespace MealPlanningDialogs
