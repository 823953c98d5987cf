#pragma once

#include "ui/baseWindow.h"

#include <memory>

class Label;
class Listbox;
class Separator;
class clsDatabase;
class xPushButton;

// The Delete Templates window: every meal-plan template by name; Delete
// removes the selected ones with all their data after one backup of the
// database, and closes the window once it has gone through them. Cancel
// (the default button), the close button and File > Close delete nothing.
// Its place and size are never stored.
class frmDeleteTemplates : public baseWindow {
  Q_OBJECT
public:
  explicit frmDeleteTemplates(clsDatabase& db);
  ~frmDeleteTemplates() override;

  // The File menu's Delete Templates: once every client window has closed,
  // shows the window modally. True when at least one template was deleted.
  static bool UserDeleteTemplates(clsDatabase& db);

  QString Name() const override { return QStringLiteral("frmDeleteTemplates"); }

  // True once a template has been deleted.
  bool DeletedTemplates() const { return *mDeletedTemplates; }

  // Fills the list with the templates; empty without a database.
  void ReloadList();
  // Delete is enabled exactly while a row is selected.
  void EnableControls();
  // Confirms, backs up and deletes the selected templates.
  void DeleteSelected();

  void cnList_Change(Listbox* list);
  void cnDelete_Action(xPushButton* button);
  void cnCancel_Action(xPushButton* button);

  Label* Label1() const { return mLabel1; }
  Listbox* cnList() const { return mcnList; }
  Separator* Separator1() const { return mSeparator1; }
  xPushButton* cnDelete() const { return mcnDelete; }
  xPushButton* cnCancel() const { return mcnCancel; }

protected:
  void OnOpen() override;
  bool DoStorePosition() override { return false; }

private:
  clsDatabase& mDb;
  // Outlives the window, which deletes itself as it closes.
  std::shared_ptr<bool> mDeletedTemplates = std::make_shared<bool>(false);

  Label* mLabel1 = nullptr;
  Listbox* mcnList = nullptr;
  Separator* mSeparator1 = nullptr;
  xPushButton* mcnDelete = nullptr;
  xPushButton* mcnCancel = nullptr;
};
