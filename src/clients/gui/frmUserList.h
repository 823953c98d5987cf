#pragma once

#include "ui/baseWindow.h"

#include <memory>

class clsDatabase;
class Label;
class Listbox;
class MenuItem;
class Separator;
class TabPanel;
class TextField;
class cDelayWindowClose;
class clsUserList;
class xPushButton;

// The modal picker of a client or a meal-plan template: two lists on two
// tabs, each with a search field that selects the first row holding the
// typed text. Opening a row shows it in the client profile window; the
// clients list also deletes a client.
class frmUserList : public baseWindow {
  Q_OBJECT
  // The database the window was opened on.
  clsDatabase& mDb;

public:
  frmUserList(clsDatabase& db, QWidget* parent = nullptr);
  ~frmUserList() override;

  void Edit() override;
  void Delete() override;

  void LoadUsers();
  void EnableControls();
  void AutoFocus();
  void GotFocus_Select(Listbox* list);
  // Opens the client or template in a new profile window and closes this
  // window a moment later.
  void EditUser(qint64 userID);
  void UpdateToolbar() {}
  bool UserOpen() const;
  bool IsUserOpen() const { return UserOpen(); }

  // ---- control handlers ----
  void cmdOK_Action();
  void cmdCancel_Action();
  void tabUsers_Change();
  bool grdUsers_ConstructContextualMenu(MenuItem* base, qint64 x, qint64 y);
  bool grdUsers_ContextualMenuAction(MenuItem* hitItem);
  void grdUsers_Change();
  bool grdUsers_CellClick(qint64 row, qint64 column, qint64 x, qint64 y);
  void grdUsers_GotFocus();
  void txtUser_TextChange();
  bool grdTemplates_CellClick(qint64 row, qint64 column, qint64 x, qint64 y);
  bool grdTemplates_ContextualMenuAction(MenuItem* hitItem);
  void grdTemplates_Change();
  void grdTemplates_GotFocus();
  void cnTemplateSearch_TextChange();

  // ---- controls ----
  Separator* Separator1() const { return mSeparator1; }
  xPushButton* cmdOK() const { return mcmdOK; }
  xPushButton* cmdCancel() const { return mcmdCancel; }
  TabPanel* tabUsers() const { return mtabUsers; }
  Listbox* grdUsers() const { return mgrdUsers; }
  Label* lblUser() const { return mlblUser; }
  TextField* txtUser() const { return mtxtUser; }
  Listbox* grdTemplates() const { return mgrdTemplates; }
  Label* lblTemplateSearch() const { return mlblTemplateSearch; }
  TextField* cnTemplateSearch() const { return mcnTemplateSearch; }

  std::shared_ptr<clsUserList> mobjUserList;
  std::unique_ptr<cDelayWindowClose> frmCloser;

protected:
  void OnOpen() override;
  void OnActivate() override { UpdateToolbar(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  Listbox* NewList(QWidget* page, const QString& name);
  TextField* NewSearchField(QWidget* page, const QString& name);
  // Selects the first row whose name holds the text; beeps when none does.
  void Search(Listbox* list, const QString& text);
  // The identifier in the hidden column of the list's selected row.
  static qint64 SelectedID(const Listbox* list);
  bool CellClick(Listbox* list, qint64 x, qint64 y);

  Separator* mSeparator1 = nullptr;
  xPushButton* mcmdOK = nullptr;
  xPushButton* mcmdCancel = nullptr;
  TabPanel* mtabUsers = nullptr;
  Listbox* mgrdUsers = nullptr;
  Label* mlblUser = nullptr;
  TextField* mtxtUser = nullptr;
  Listbox* mgrdTemplates = nullptr;
  Label* mlblTemplateSearch = nullptr;
  TextField* mcnTemplateSearch = nullptr;
};
