#pragma once

#include "ui/baseWindow.h"
#include "ui/iEnableMenuItemsAfterAppKX.h"

class Label;
class Listbox;
class PictureButton;
class cIsCanvas;

// The start window of the client editions: the client grid, five picture
// buttons (Open User, New User, Record Eating, Record Exercise, Exit), the
// logo and the medical disclaimer. Start-up shows it once and waits for it,
// the program's menus usable beside it (StartWindows); every way of leaving
// it but quitting closes it, and closing it opens the floating toolbar.
class frmMainMenuClient : public baseWindow, public iEnableMenuItemsAfterAppKX {
  Q_OBJECT
public:
  frmMainMenuClient();

  QString Name() const override { return QStringLiteral("frmMainMenuClient"); }

  // Fills the grid with every client that is not a template, by name.
  void LoadUsers();
  // Fills it anew, the client selected before still selected.
  void ReloadUsers();
  // Opens the selected client, with the meal planner or the exercise log.
  void OpenUser(bool meals, bool exercise);
  void EnableControls();
  // Closes the window and starts the new-client wizard.
  void NewUser();
  // A key typed with the control (command) key held; True when handled,
  // which is every such key.
  bool KeyDown(const QString& key, Qt::KeyboardModifiers modifiers);
  // Its own commands first, then the menus' rule beside a start window.
  bool HandleMenuCommand(const QString& name) override;
  void EnableMenuItemsAfterAppKX() override;

  Listbox* grdUsers() const { return mUsers; }
  PictureButton* cnOpenUser() const { return mOpenUser; }
  PictureButton* cnNewUser() const { return mNewUser; }
  PictureButton* cnMeals() const { return mMeals; }
  PictureButton* cnExercise() const { return mExercise; }
  PictureButton* cnExit() const { return mExit; }
  cIsCanvas* Canvas1() const { return mCanvas1; }
  Label* lblWarning() const { return mWarning; }
  Label* lblNote() const { return mNote; }

protected:
  bool PositionWindow() override;
  void OnOpen() override;
  void OnClose() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

private:
  // Takes a command key for the window; True when it did.
  static bool KeepsCommandKey(QEvent* event);
  PictureButton* NewPictureButton(const QString& name, const QString& caption, int top, const QString& picture);

  Listbox* mUsers = nullptr;
  PictureButton* mOpenUser = nullptr;
  PictureButton* mNewUser = nullptr;
  PictureButton* mMeals = nullptr;
  PictureButton* mExercise = nullptr;
  PictureButton* mExit = nullptr;
  cIsCanvas* mCanvas1 = nullptr;
  Label* mWarning = nullptr;
  Label* mNote = nullptr;
};
