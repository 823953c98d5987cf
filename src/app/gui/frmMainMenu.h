#pragma once

#include "framework/Picture.h"
#include "ui/baseWindow.h"
#include "ui/iEnableMenuItemsAfterAppKX.h"

class Label;
class PictureButton;
class cIsCanvas;

// The start window of the professional edition: four picture buttons (New
// User, New Meal Template, Open User, Quit) beside the brand's graphic.
// While in front it also serves those commands of the menu bar, and Restore
// Database... works from it. Every command that leads into the program
// closes it first, and closing it opens the floating toolbar.
class frmMainMenu : public baseWindow, public iEnableMenuItemsAfterAppKX {
  Q_OBJECT
public:
  frmMainMenu();

  QString Name() const override { return QStringLiteral("frmMainMenu"); }

  // Closes the window and shows the client list; the flags play no part.
  void OpenUser(bool first, bool second);
  // Starts the new-client wizard and closes the window before showing it.
  void NewUser();
  // Closes the window and starts a new meal template.
  void NewMealTemplate();
  // Its own commands first, then the menus' rule beside a start window.
  bool HandleMenuCommand(const QString& name) override;
  // The picture stretched to 32 by 32 at 72 pixels per inch.
  static PictureRef ScaleFor72ppi(const PictureRef& picture);
  void EnableMenuItemsAfterAppKX() override;

  Label* StaticText1() const { return mStaticText1; }
  Label* lblWarning() const { return mWarning; }
  cIsCanvas* Canvas1() const { return mCanvas1; }
  PictureButton* butNewUser() const { return mNewUser; }
  PictureButton* butNewMealTemplate() const { return mNewMealTemplate; }
  PictureButton* butOpenUser() const { return mOpenUser; }
  PictureButton* butExitAlimora() const { return mExit; }

protected:
  bool PositionWindow() override;
  void OnOpen() override;
  void OnClose() override;

private:
  PictureButton* NewPictureButton(const QString& name, const QString& caption, int top, const QString& picture,
                                  qint64 offset);

  Label* mStaticText1 = nullptr;
  Label* mWarning = nullptr;
  cIsCanvas* mCanvas1 = nullptr;
  PictureButton* mNewUser = nullptr;
  PictureButton* mNewMealTemplate = nullptr;
  PictureButton* mOpenUser = nullptr;
  PictureButton* mExit = nullptr;
};
