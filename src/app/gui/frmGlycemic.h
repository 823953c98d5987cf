#pragma once

#include "framework/FolderItem.h"
#include "ui/baseWindow.h"

#include <optional>

class Listbox;
class QTextBrowser;

// Reference pages on the glycemic index of foods: six topics on the left,
// the page of the chosen topic on the right. The pages ship in the library's
// "Glycemic Help" folder. The list always keeps one topic selected.
class frmGlycemic : public baseWindow {
  Q_OBJECT
public:
  frmGlycemic();

  QString Name() const override { return QStringLiteral("frmGlycemic"); }

  // Shows the selected topic's page, or says that it cannot be found.
  void DisplayPage();
  void grdCategories_Change();

  static QString CaptionsText() {
    return QStringLiteral(
        "About the Glycemic Index|Low - less than 40|Moderate - 40 to 60|Moderately High - 60 to 80|High - 80 to "
        "100|Extremely High - 100+");
  }
  static QString FilesText() {
    return QStringLiteral(
        "glycemic_about.html|glycemic_low.txt|glycemic_moderate.txt|glycemic_moderate_high.txt|glycemic_high.txt|"
        "glycemic_high_extreme.txt");
  }
  static QString MissingText() { return QStringLiteral("The glycemic files could not be found due to an error."); }

  // "Glycemic Help" in the library folder; none when it is missing or not a
  // folder. Fixed when the window is made.
  std::optional<FolderItem> HelpFolder;

  Listbox* grdCategories = nullptr;
  QTextBrowser* webHelp = nullptr;

protected:
  void OnOpen() override;
};
