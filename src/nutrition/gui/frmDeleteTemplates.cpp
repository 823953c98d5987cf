#include "nutrition/gui/frmDeleteTemplates.h"

#include "app/gui/basMain_Windows.h"
#include "core/MessageStrings.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Separator.h"
#include "nutrition/TemplateDeletion.h"
#include "ui/xPushButton.h"

namespace {

constexpr Locks kRightBottom = Locks(Lock::Right) | Lock::Bottom;

}  // namespace

frmDeleteTemplates::frmDeleteTemplates(clsDatabase& db) : baseWindow(FrameMovableModal), mDb(db) {
  SetTitle(QStringLiteral("Delete Templates"));
  SetBounds(Left(), Top(), 500, 500);
  SetMinWidth(500);
  SetMinHeight(300);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);

  mLabel1 =
      NewControl<Label>(this, QStringLiteral("Label1"), 20, 14, 460, 40, Locks(Lock::Left) | Lock::Top | Lock::Right);
  mLabel1->setWordWrap(true);
  mLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  mLabel1->SetText(QStringLiteral(
      "Select the templates you wish to delete and click the \"Delete\" button below. Click \"Cancel\" if you don't "
      "want to delete any templates."));

  mcnList = NewControl<Listbox>(this, QStringLiteral("cnList"), 20, 62, 460, 366, Anchors::All);
  mcnList->SetColumnCount(1);
  mcnList->SetHasHeading(false);
  mcnList->SetSelectionType(Listbox::SelectionMultiple);
  mcnList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  mSeparator1 = NewControl<Separator>(this, QStringLiteral("Separator1"), 0, 440, 500, 12,
                                      Locks(Lock::Left) | Lock::Right | Lock::Bottom);
  mcnDelete = NewControl<xPushButton>(this, QStringLiteral("cnDelete"), 380, 460, 100, 24, kRightBottom);
  mcnDelete->SetCaption(QStringLiteral("Delete"));
  mcnDelete->setEnabled(false);
  mcnCancel = NewControl<xPushButton>(this, QStringLiteral("cnCancel"), 270, 460, 100, 24, kRightBottom);
  mcnCancel->SetCaption(QStringLiteral("Cancel"));
  mcnCancel->SetDefault(true);

  setTabOrder(mcnList, mcnDelete);
  setTabOrder(mcnDelete, mcnCancel);

  connect(mcnList, &Listbox::Change, this, [this] { cnList_Change(mcnList); });
  connect(mcnDelete, &QPushButton::clicked, this, [this] { cnDelete_Action(mcnDelete); });
  connect(mcnCancel, &QPushButton::clicked, this, [this] { cnCancel_Action(mcnCancel); });
}

frmDeleteTemplates::~frmDeleteTemplates() = default;

bool frmDeleteTemplates::UserDeleteTemplates(clsDatabase& db) {
  basMain::CloseFormType(QStringLiteral("frmUser"));
  if (basMain::GetfrmUser() != nullptr) {
    MessageStrings::MessageBoxAL(
        QStringLiteral("You must close the currently open user before you can delete templates."));
    return false;
  }
  auto* window = new frmDeleteTemplates(db);
  const std::shared_ptr<bool> deleted = window->mDeletedTemplates;
  window->ShowModal();
  return *deleted;
}

void frmDeleteTemplates::OnOpen() {
  ReloadList();
  EnableControls();
}

void frmDeleteTemplates::ReloadList() {
  mcnList->DeleteAllRows();
  for (const TemplateDeletion::Row& row : TemplateDeletion::Templates(mDb)) {
    mcnList->AddRow({row.Name});
    mcnList->SetRowTag(mcnList->LastIndex(), row.UserID);
  }
}

void frmDeleteTemplates::EnableControls() { mcnDelete->setEnabled(mcnList->ListIndex() >= 0); }

void frmDeleteTemplates::DeleteSelected() {
  QList<TemplateDeletion::Row> selected;
  for (qint64 row = 0; row < mcnList->ListCount(); ++row) {
    if (mcnList->Selected(row)) selected.append({mcnList->RowTag(row).toLongLong(), mcnList->Cell(row, 0)});
  }
  const TemplateDeletion::Outcome outcome = TemplateDeletion::DeleteSelected(mDb, selected);
  if (outcome.Deleted) *mDeletedTemplates = true;
  if (outcome.Finished) Close();
}

void frmDeleteTemplates::cnList_Change(Listbox* /*list*/) { EnableControls(); }
void frmDeleteTemplates::cnDelete_Action(xPushButton* /*button*/) { DeleteSelected(); }
void frmDeleteTemplates::cnCancel_Action(xPushButton* /*button*/) { Close(); }
