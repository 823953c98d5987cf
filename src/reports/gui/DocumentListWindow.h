#pragma once

#include "framework/FolderItem.h"
#include "ui/baseWindow.h"

class Label;
class Listbox;
class xPushButton;

// The small modal window of a list of ready-made library documents: a
// heading, the list (a hidden key column and the title) and Print,
// Preview and Cancel, none of them the default or the cancel button.
// Subclasses fill the list and name the document of the chosen row.
class DocumentListWindow : public baseWindow {
  Q_OBJECT
public:
  Label* lblTitle = nullptr;
  xPushButton* cmdPrint = nullptr;
  xPushButton* cmdPreview = nullptr;
  xPushButton* cmdCancel = nullptr;

  void cmdCancel_Action() { Close(); }

protected:
  // Lays the window out with its list under the name given; the list's
  // locks are the subclass's.
  DocumentListWindow(const QString& listName, const QColor& background, bool listFollowsWindow);

  bool DoStorePosition() override { return false; }
  void SetHeading(const QString& text);
  // The identifier in the hidden column of the selected row; 0 when no row
  // is selected or the cell reads as no number.
  qint64 SelectedKey() const;
  // Prints the document through the program's PDF print service or shows
  // it in a print preview; a print request that failed is said so. The
  // window closes either way.
  void PrintOrPreview(const FolderItem& document, bool preview);

  Listbox* mList = nullptr;
};
