#include "reports/gui/frmReportInfo.h"

#include "core/MessageStrings.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Control.h"
#include "framework/gui/DateControl.h"
#include "framework/gui/Label.h"
#include "framework/gui/Separator.h"
#include "reports/ReportInfoRules.h"
#include "reports/clsReports.h"
#include "ui/xPushButton.h"

frmReportInfo::frmReportInfo(qint64 reportType, clsReports& builder, const clsUser* client)
    : baseWindow(FrameMovableModal), mBuilder(builder), mClient(client), mlngReportType(reportType) {
  SetTitle(QStringLiteral("Report Information"));
  SetResizeable(false);
  SetBackColor(QColor(245, 245, 245));
  SetBounds(0, 0, 388, 300);
  CreateControls();
}

frmReportInfo::~frmReportInfo() = default;

void frmReportInfo::CreateControls() {
  lblTitle = NewControl<Label>(this, QStringLiteral("lblTitle"), 16, 16, 356, 32);
  QFont titleFont = lblTitle->font();
  titleFont.setPointSize(24);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->SetText(QStringLiteral("Report Information"));

  lblNote = NewControl<Label>(this, QStringLiteral("lblNote"), 16, 60, 356, 40);
  QFont noteFont = lblNote->font();
  noteFont.setBold(true);
  lblNote->setFont(noteFont);
  lblNote->setAlignment(Qt::AlignCenter);
  lblNote->setWordWrap(true);
  // The note names the client: a name too long for its two lines loses its middle.
  lblNote->SetElide(Qt::ElideMiddle);

  lblStart = NewControl<Label>(this, QStringLiteral("lblStart"), 16, 112, 120, 20);
  lblStart->SetText(QStringLiteral("Report Start Date"));
  lblEnd = NewControl<Label>(this, QStringLiteral("lblEnd"), 148, 112, 120, 20);
  lblEnd->SetText(QStringLiteral("Report End Date"));
  dtpStart = NewControl<DateControl>(this, QStringLiteral("dtpStart"), 16, 136, 120, 23);
  dtpEnd = NewControl<DateControl>(this, QStringLiteral("dtpEnd"), 148, 136, 120, 23);

  chkHideMealDates = NewControl<CheckBox>(this, QStringLiteral("chkHideMealDates"), 16, 176, 252, 20);
  chkHideMealDates->SetCaption(QStringLiteral("Hide Meal Dates"));
  chkHideMealDates->setHidden(true);
  chkHideXchg = NewControl<CheckBox>(this, QStringLiteral("chkHideXchg"), 16, 208, 252, 20);
  chkHideXchg->SetCaption(QStringLiteral("Hide Exchanges"));
  chkHideXchg->SetValue(true);
  chkHideXchg->setHidden(true);

  NewControl<Separator>(this, QStringLiteral("Separator1"), 0, 244, 388, 4);

  // None of them is the default or the cancel button.
  const auto button = [this](const QString& name, const QString& caption, int left) {
    xPushButton* b = NewControl<xPushButton>(this, name, left, 260, 80, 24);
    b->SetCaption(caption);
    b->SetMacBounds(left, 262, 80, 20);
    return b;
  };
  cmdGraph = button(QStringLiteral("cmdGraph"), QStringLiteral("Graph"), 16);
  cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("Print"), 108);
  cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("Preview"), 200);
  cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 292);

  QWidget* order[] = {dtpStart, dtpEnd, chkHideMealDates, chkHideXchg, cmdGraph, cmdPrint, cmdPreview, cmdCancel};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(cmdGraph, &QPushButton::clicked, this, [this] { cmdGraph_Action(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Action(); });
  connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Action(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });
}

void frmReportInfo::OnOpen() {
  const ReportInfoRules::Layout layout = ReportInfoRules::LayoutOf(mlngReportType);
  if (!layout.Title.isEmpty()) {
    cmdGraph->setHidden(!layout.ShowGraph);
    cmdPrint->setHidden(!layout.ShowPrintPreview);
    cmdPreview->setHidden(!layout.ShowPrintPreview);
    chkHideMealDates->setHidden(!layout.ShowHideMealDates);
    if (layout.ShowHideMealDates && mBuilder.HideMealDates()) chkHideMealDates->SetValue(true);
  }
  lblNote->SetText(ReportInfoRules::Note(layout.Title, mClient));
  dtpStart->SetValue(mBuilder.StartDate());
  dtpEnd->SetValue(mBuilder.EndDate());
  // Over the window it was opened from.
  if (!CenterOverFrontWindow()) CenterOnScreen(false);
  dtpStart->setFocus(Qt::OtherFocusReason);
}

bool frmReportInfo::AreDatesValid(const NullableDate& start, const NullableDate& end) {
  return ReportInfoRules::AreDatesValid(start, end);
}

void frmReportInfo::RecordInfo(qint64 action) {
  mBuilder.SetHideMealDates(chkHideMealDates->Value());
  mBuilder.SetHideXchg(chkHideXchg->Value());
  mHideMealDates = chkHideMealDates->Value();
  mHideXchg = chkHideXchg->Value();
  mStartDate = dtpStart->Value();
  mEndDate = dtpEnd->Value();
  mAction = action;
}

void frmReportInfo::Confirm(qint64 action) {
  if (!AreDatesValid(dtpStart->Value(), dtpEnd->Value())) {
    MessageStrings::MessageBoxAL(QStringLiteral("The end date must be later than or the same as the start date."));
    return;
  }
  RecordInfo(action);
  Close();
}

void frmReportInfo::cmdGraph_Action() { Confirm(3); }
void frmReportInfo::cmdPrint_Action() { Confirm(1); }
void frmReportInfo::cmdPreview_Action() { Confirm(2); }
void frmReportInfo::cmdCancel_Action() { Close(); }
