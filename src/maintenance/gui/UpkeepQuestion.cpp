#include "maintenance/gui/UpkeepQuestion.h"
#include "core/Preferences.h"

#include "core/ProgramEnums.h"
#include "core/clsRegistry.h"
#include "framework/gui/Label.h"
#include "framework/gui/Separator.h"
#include "ui/xPushButton.h"

UpkeepQuestion::UpkeepQuestion(const QString& title, const QString& message, const QString& okCaption)
    : Window(FrameMovableModal) {
  SetTitle(title);
  SetHasCloseButton(false);
  SetResizeable(false);
  SetBounds(Left(), Top(), 600, 300);

  mcnMessage = NewControl<Label>(this, QStringLiteral("cnMessage"), 20, 20, 560, 200);
  mcnMessage->setWordWrap(true);
  mcnMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  mcnMessage->SetText(message);
  mSeparator1 = NewControl<Separator>(this, QStringLiteral("Separator1"), 0, 232, 600, 16);
  mcnOk = NewControl<xPushButton>(this, QStringLiteral("cnOk"), 460, 260, 120, 20);
  mcnOk->SetCaption(okCaption);
  mcnOk->SetDefault(true);
  mcnCancel = NewControl<xPushButton>(this, QStringLiteral("cnCancel"), 328, 260, 120, 20);
  mcnCancel->SetCaption(QStringLiteral("Later..."));
  mcnCancel->SetCancel(true);
  connect(mcnOk, &QPushButton::clicked, this, [this] { cnOk_Action(); });
  connect(mcnCancel, &QPushButton::clicked, this, [this] { cnCancel_Action(); });
}

bool UpkeepQuestion::ShowModal() {
  const std::shared_ptr<bool> result = mResult;
  Window::ShowModal();
  return *result;
}

void UpkeepQuestion::Answer(bool result) {
  *mResult = result;
  Close();
}

void UpkeepQuestion::cnOk_Action() { Answer(true); }
void UpkeepQuestion::cnCancel_Action() { Answer(false); }

frmUserDatabaseDedupe::frmUserDatabaseDedupe()
    : UpkeepQuestion(QStringLiteral("Deduplicate Database"),
                     QStringLiteral("Duplicate food records have been detected in your database. It is recommended "
                                    "that you deduplicate your database now to avoid any confusion when browsing the "
                                    "food database or exporting meal plans. If you choose to wait this dialog will "
                                    "appear each time you launch Alimora. This update could take a couple of minutes "
                                    "depending on the speed of your computer.\n\nWould you like to deduplicate your "
                                    "database now? An automatic backup will occur before the process begins."),
                     QStringLiteral("Deduplicate")) {
  cnMessage()->setGeometry(20, 20, 560, 140);
  mcnDontAskAgain = NewControl<xPushButton>(this, QStringLiteral("cnDontAskAgain"), 20, 260, 140, 20);
  mcnDontAskAgain->SetCaption(QStringLiteral("Don't Ask Again"));
  connect(mcnDontAskAgain, &QPushButton::clicked, this, [this] { cnDontAskAgain_Action(); });
}

bool frmUserDatabaseDedupe::DisplayModal() { return (new frmUserDatabaseDedupe)->ShowModal(); }

void frmUserDatabaseDedupe::cnDontAskAgain_Action() {
  Preferences::Store().SetPreference(QStringLiteral("SkipDedupNotice"), true);
  Answer(false);
}

frmUserDatabaseUpdate::frmUserDatabaseUpdate()
    : UpkeepQuestion(QStringLiteral("Update Database"),
                     QStringLiteral("This application shipped with updated records of the Indian Food Composition "
                                    "Tables 2017. Update brings them into your database now; this could take anywhere "
                                    "from a few seconds to a couple of minutes depending on the speed of your "
                                    "computer. Later... asks again at the next start."),
                     QStringLiteral("Update")) {}

bool frmUserDatabaseUpdate::DisplayModal() { return (new frmUserDatabaseUpdate)->ShowModal(); }
