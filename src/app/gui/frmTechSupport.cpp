#include "app/gui/frmTechSupport.h"

#include "BuildConfig.h"
#include "core/MessageStrings.h"
#include "core/VersionControl.h"
#include "framework/SystemShell.h"
#include "framework/gui/MouseLabel.h"
#include "ui/xPushButton.h"

#include <QTabWidget>

namespace {

// A label that reads as a link: blue and underlined, answering a press.
void MakeLink(MouseLabel* label) {
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  label->MouseDown = [](int, int) { return true; };
}

}  // namespace

frmTechSupport::frmTechSupport() : baseWindow(FrameMovableModal) {
  SetTitle(QStringLiteral("Technical Support"));
  SetResizeable(false);
  SetBounds(0, 0, 600, 308);
  SetBackColor(QColor(248, 248, 248));

  TabPanel1 = NewControl<QTabWidget>(this, QStringLiteral("TabPanel1"), 20, 14, 560, 222);
  TabPanel1->addTab(new QWidget, QStringLiteral("Technical Support"));

  // The labels stand on the tab's page; the panel has one tab, so they are
  // placed over it in the window's own coordinates.
  const auto newLabel = [this](const QString& name, int top) {
    MouseLabel* label = NewControl<MouseLabel>(this, name, 32, top, 536, 22);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->raise();
    return label;
  };
  cnPhone = newLabel(QStringLiteral("cnPhone"), 62);
  QPalette black = cnPhone->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  cnPhone->setPalette(black);
  cnPhone->SetText(QStringLiteral("Phone: 1-") + QStringLiteral(ALIMORA_SUPPORT_PHONE_BRAND1));

  cnEmail = newLabel(QStringLiteral("cnEmail"), 96);
  MakeLink(cnEmail);
  cnEmail->SetText(QStringLiteral("Email: ") + QStringLiteral(ALIMORA_SUPPORT_EMAIL_BRAND1));
  cnEmail->MouseUp = [this](int, int) { cnEmail_MouseUp(); };

  cnTutorials = newLabel(QStringLiteral("cnTutorials"), 130);
  MakeLink(cnTutorials);
  cnTutorials->SetText(QStringLiteral("Alimora University Tutorials: ") + TutorialsAddress());
  cnTutorials->MouseUp = [this](int, int) { cnTutorials_MouseUp(); };

  cmdClose = NewControl<xPushButton>(this, QStringLiteral("cmdClose"), 260, 264, 80, 24, Locks(Lock::Bottom));
  cmdClose->SetCaption(QStringLiteral("OK"));
  cmdClose->SetDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Action(); });
}

QString frmTechSupport::TutorialsAddress() { return QStringLiteral(ALIMORA_WEB_SITE_HOST "/alu-live"); }

void frmTechSupport::OnOpen() {
  // The contacts follow the brand; the layout carries the product's own.
  cnPhone->SetText(MessageStrings::PrepareUiString(cnPhone->Text()));
  cnEmail->SetText(MessageStrings::PrepareUiString(cnEmail->Text()));
  if (VersionControl::ProductBrand() == 2) {
    cnTutorials->setVisible(false);
    cnTutorials->setEnabled(false);
  }
  CenterOnScreen(false);
}

void frmTechSupport::cnEmail_MouseUp() {
  QString link = cnEmail->Text().trimmed();
  const qsizetype at = link.indexOf(QStringLiteral("Email: "));
  if (at >= 0) link.replace(at, 7, QStringLiteral("mailto:"));
  SystemShell::ShowURL(link);
}

void frmTechSupport::cnTutorials_MouseUp() {
  if (!cnTutorials->isEnabled()) return;
  SystemShell::ShowURL(TutorialsUrl());
}

void frmTechSupport::cmdClose_Action() { Close(); }
