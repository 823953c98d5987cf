#pragma once

#include "reports/gui/DocumentListWindow.h"

class clsDatabase;

// The meal-plan templates of the database, listed "Last, First"; Print
// prints the chosen template's ready-made meal plan ("MealPlan" + its
// identifier + ".pdf" in the library's "Meal Plans" folder) through the
// print dialog, Preview shows it in a print preview, and the window closes.
// A missing meal plan is said so and the window stays open.
class frmTemplateList : public DocumentListWindow {
  Q_OBJECT
public:
  // The templates of db.
  explicit frmTemplateList(clsDatabase& db);

  QString Name() const override { return QStringLiteral("frmTemplateList"); }

  Listbox* grdTemplates = nullptr;

  void LoadTemplates();
  void EnableControls();
  // Prints (false) or previews (true) the selected template's meal plan.
  void ShowTemplate(bool preview);
  void cmdPrint_Action() { ShowTemplate(false); }
  void cmdPreview_Action() { ShowTemplate(true); }

protected:
  void OnOpen() override;

private:
  clsDatabase& mDb;
};
