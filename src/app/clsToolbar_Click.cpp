// The toolbar's click dispatch, by the clicked button's name.
#include "app/clsToolbar.h"

#include "app/clsToolButton.h"
#include "core/MessageStrings.h"

#include <QHash>

namespace {

bool IsFormLoaded(const QString& name) {
  for (Window* window : Windows::FrontToBack()) {
    auto* base = dynamic_cast<baseWindow*>(window);
    if (base != nullptr && base->Name().compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// The buttons that open the feature windows; their open functions come
// with the main module's window registry.
bool IsOpenCommand(const QString& name) {
  static const QStringList names = {"NewUser", "EditUser", "Measure", "BodyComposition", "Goals",
                                    "FoodDetails", "Meals", "Exercise", "User", "FitnessAssessment",
                                    "Contest", "Web Upload", "UserReports", "Web_Console", "Teleconference"};
  return names.contains(name);
}

}  // namespace

void clsToolbar::HandleButtonClick(clsToolButton* button) {
  baseWindow* front = basMain::GetFrontBaseWindow(nullptr);
  const QString name = button != nullptr ? button->objectName() : QString();

  if (name == "OpenUser") {
    if (IsFormLoaded("frmMeals") || IsFormLoaded("frmExercise")) {
      MessageStrings::MessageBoxAL("Please close the Meals and/or Exercise screens to open a new user.");
      return;
    }
  }
  if (name == "OpenUser" || IsOpenCommand(name)) {
    MessageStrings::MessageBoxAL("This part of the program is not available yet.");
    return;
  }
  // The front window's own commands.
  const QHash<QString, void (baseWindow::*)()> hooks = {{"Add", &baseWindow::Add},
                                                        {"Edit", &baseWindow::Edit},
                                                        {"Delete", &baseWindow::Delete},
                                                        {"Save", &baseWindow::Save},
                                                        {"Undo", &baseWindow::Undo}};
  if (auto hook = hooks.constFind(name); hook != hooks.constEnd() && front != nullptr) {
    front->Show();
    (front->*(*hook))();
  }
}
