#include "webupload/gui/frmUserEmail.h"

#include "core/MessageStrings.h"
#include "data/clsDatabase.h"
#include "framework/gui/Control.h"
#include "framework/gui/Label.h"
#include "framework/gui/Separator.h"
#include "framework/gui/TextField.h"
#include "ui/xPushButton.h"
#include "webupload/EmailAddress.h"

frmUserEmail::frmUserEmail(clsDatabase& db, qint64 userId, QWidget* parent)
    : Window(FrameMovableModal, parent), mDb(db), intUserID(userId) {
  SetTitle(QStringLiteral("Enter Email"));
  SetBounds(0, 0, 360, 137);
  SetResizeable(false);
  SetHasCloseButton(false);
  txtEmail = NewControl<TextField>(this, QStringLiteral("txtEmail"), 11, 36, 329, 25);
  StaticText1 = NewControl<Label>(this, QStringLiteral("StaticText1"), 11, 8, 249, 26);
  StaticText1->SetText(QStringLiteral("Please Enter User Email"));
  cmdOK = NewControl<xPushButton>(this, QStringLiteral("cmdOK"), 260, 99, 80, 24);
  cmdOK->SetCaption(QStringLiteral("OK"));
  cmdOK->SetDefault(true);
  Separator1 = NewControl<Separator>(this, QStringLiteral("Separator1"), 0, 73, 360, 12);
  cmdCancel = NewControl<xPushButton>(this, QStringLiteral("cmdCancel"), 168, 99, 80, 24);
  cmdCancel->SetCaption(QStringLiteral("Cancel"));
  cmdCancel->SetCancel(true);
  setTabOrder(txtEmail, cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  connect(txtEmail, &TextField::textChanged, this, [this] { EnableControls(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Action(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });
  EnableControls();
}

void frmUserEmail::EnableControls() { cmdOK->setEnabled(EmailAddress::IsValid(txtEmail->Text())); }

void frmUserEmail::cmdOK_Action() {
  if (!EmailAddress::IsValid(txtEmail->Text())) {
    MessageStrings::MessageBoxAL(QStringLiteral("Please enter a valid email address."));
    txtEmail->selectAll();
    return;
  }
  mDb.UserEditEmail(txtEmail->Text(), intUserID);
  EmailSaved = true;
  Close();
}

void frmUserEmail::cmdCancel_Action() {
  EmailSaved = false;
  Close();
}
