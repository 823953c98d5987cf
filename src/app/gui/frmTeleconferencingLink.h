#pragma once

#include "ui/baseWindow.h"

class cIsCanvas;
class Label;
class Separator;
class TextArea;
class xPushButton;

// Keeps the consultant's default teleconferencing link (the preference
// "TeleconferenceLink") and opens it in the web browser. At most one is
// open; the toolbar's Teleconference button opens it.
class frmTeleconferencingLink : public baseWindow {
  Q_OBJECT
public:
  frmTeleconferencingLink();

  // Brings the open window to the front, or opens a new one.
  static void OpenForm();

  QString Name() const override { return QStringLiteral("frmTeleconferencingLink"); }
  bool CanEdit() override { return false; }

  cIsCanvas* cnIcon() const { return mIcon; }
  Label* cnMessage() const { return mMessage; }
  Separator* Separator1() const { return mSeparator1; }
  xPushButton* cnClose() const { return mClose; }
  xPushButton* cnConnect() const { return mConnect; }
  TextArea* cnLink() const { return mLink; }

  // Enables Connect exactly when the trimmed link is not empty.
  void EnableControls();
  // Whether the text is a web address this window hands to the browser:
  // an http or https URL with a host.
  static bool IsWebLink(const QString& link);

protected:
  void OnOpen() override;
  bool Event_CancelClose(bool appQuitting) override;

private:
  void cnIcon_Open();
  void cnClose_Action();
  void cnConnect_Action();
  void cnLink_TextChange();
  QString TrimmedLink() const;
  static QString SavedLink();

  cIsCanvas* mIcon = nullptr;
  Label* mMessage = nullptr;
  Separator* mSeparator1 = nullptr;
  xPushButton* mClose = nullptr;
  xPushButton* mConnect = nullptr;
  TextArea* mLink = nullptr;
};
