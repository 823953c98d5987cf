#pragma once

#include "ui/baseWindow.h"

// The floating toolbar window. It places itself at the top left of the main
// screen's available area, is never clamped or checked to stay on screen,
// keeps no stored position and shows no title bar. Its buttons, and the
// states they show, come with the toolbar's own window.
class clsToolbar : public baseWindow {
  Q_OBJECT
public:
  explicit clsToolbar(QWidget* parent = nullptr);

  QString Name() const override { return QStringLiteral("frmToolbar"); }

  // Puts the toolbar into its state for no data window in front.
  // (Shared; named apart from the window hook baseWindow::DefaultToolbar.)
  static void DefaultToolbarShared();

  // Sets the state of the button with that name.
  virtual void SetButtonStatus(const QString& buttonName, basMain::ButtonStatusEnum status);

protected:
  bool DoStorePosition() override { return false; }
  bool PositionWindow() override;
  void ResizeSafe(clsRect& rect, bool blockEvents, qint64 mode) override {}
  void VerifyRect() override {}
  void OnOpen() override;
};
