// The contest window's controls, where they stand and what each one raises.
#include "contests/clsContest.h"
#include "contests/gui/frmContest.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/DateControl.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/Separator.h"
#include "framework/gui/TextField.h"
#include "ui/xPushButton.h"

namespace {

// A control inside a group box, placed by its position in the window.
template <class C>
C* Inside(GroupBox* frame, const QString& name, int left, int top, int width, int height) {
  return NewControl<C>(frame, name, left - frame->x(), top - frame->y(), width, height);
}

}  // namespace

frmContest::frmContest(clsDatabase& db, std::shared_ptr<clsReports> reports)
    : baseWindow(FrameDocument), mDb(db), mReports(std::move(reports)) {
  SetTitle(QStringLiteral("Contest Reports"));
  SetResizeable(false);
  SetBounds(Left(), Top(), 602, 530);
  CreateControls();
}

frmContest::~frmContest() = default;

void frmContest::CreateControls() {
  const auto label = [this](const QString& name, const QString& text, int left, int top, int width, int height) {
    auto* l = NewControl<Label>(this, name, left, top, width, height);
    l->SetText(text);
    return l;
  };
  const auto button = [this](const QString& name, const QString& caption, int left, int top, int width) {
    auto* b = NewControl<xPushButton>(this, name, left, top, width, 24);
    b->SetCaption(caption);
    return b;
  };
  const auto check = [](GroupBox* frame, const QString& name, const QString& caption, int left, int top, int width,
                        int height) {
    auto* c = Inside<CheckBox>(frame, name, left, top, width, height);
    c->SetCaption(caption);
    return c;
  };
  const auto group = [this](const QString& name, const QString& caption, int left, int top, int width) {
    auto* g = NewControl<GroupBox>(this, name, left, top, width, 145);
    g->SetCaption(caption);
    return g;
  };

  StaticText1 = label(QStringLiteral("StaticText1"), QStringLiteral("Contest Report Name:"), 20, 14, 250, 16);
  cnContest = NewControl<PopupMenu>(this, QStringLiteral("cnContest"), 20, 38, 338, 20);
  cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("Save"), 376, 36, 90);
  cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("Delete"), 484, 36, 90);
  Separator1 = NewControl<Separator>(this, QStringLiteral("Separator1"), 0, 70, 602, 12);
  StaticText2 = label(QStringLiteral("StaticText2"), QStringLiteral("Report Parameters"), 20, 94, 157, 21);
  opTeam = NewControl<RadioButton>(this, QStringLiteral("opTeam"), 281, 94, 99, 22);
  opTeam->SetCaption(QStringLiteral("By Team"));
  opAge = NewControl<RadioButton>(this, QStringLiteral("opAge"), 408, 94, 122, 22);
  opAge->SetCaption(QStringLiteral("By Age"));

  frGender = group(QStringLiteral("frGender"), QStringLiteral("Gender/Other Report Options"), 20, 125, 248);
  chkFemale = check(frGender, QStringLiteral("chkFemale"), QStringLiteral("Female"), 32, 152, 95, 19);
  chkMale = check(frGender, QStringLiteral("chkMale"), QStringLiteral("Male"), 32, 188, 95, 19);
  chkHideName = check(frGender, QStringLiteral("chkHideName"), QStringLiteral("Hide Name in Report"), 32, 222, 215, 19);

  frTeam = group(QStringLiteral("frTeam"), QStringLiteral("Team"), 288, 125, 286);
  chkTeam1 = check(frTeam, QStringLiteral("chkTeam1"), QStringLiteral("Team 1"), 299, 154, 82, 18);
  txtTeamGroupName1 = Inside<TextField>(frTeam, QStringLiteral("txtTeamGroupName1"), 381, 153, 181, 22);
  chkTeam2 = check(frTeam, QStringLiteral("chkTeam2"), QStringLiteral("Team 2"), 299, 194, 82, 18);
  txtTeamGroupName2 = Inside<TextField>(frTeam, QStringLiteral("txtTeamGroupName2"), 381, 190, 181, 22);
  chkTeam3 = check(frTeam, QStringLiteral("chkTeam3"), QStringLiteral("Team 3"), 299, 232, 70, 18);
  txtTeamGroupName3 = Inside<TextField>(frTeam, QStringLiteral("txtTeamGroupName3"), 381, 228, 181, 22);

  frReportType = group(QStringLiteral("frReportType"), QStringLiteral("Report Type"), 21, 285, 248);
  chkRptBodyMeasure =
      check(frReportType, QStringLiteral("chkRptBodyMeasure"), QStringLiteral("Body Measurement"), 33, 311, 138, 19);
  chkRptBodyComp =
      check(frReportType, QStringLiteral("chkRptBodyComp"), QStringLiteral("Body Weight"), 32, 342, 117, 19);
  opSortByPercentage = Inside<RadioButton>(frReportType, QStringLiteral("opSortByPercentage"), 67, 370, 189, 17);
  opSortByPercentage->SetCaption(QStringLiteral("Sort By Percentage"));
  opSortByWeight = Inside<RadioButton>(frReportType, QStringLiteral("opSortByWeight"), 67, 399, 189, 17);
  opSortByWeight->SetCaption(QStringLiteral("Sort By Total Weight Loss"));

  frAgeGroup = group(QStringLiteral("frAgeGroup"), QStringLiteral("Age Group"), 288, 285, 286);
  const int rowTops[] = {315, 349, 389};
  const int checkTops[] = {316, 350, 391};
  const int toLefts[] = {511, 512, 512};
  CheckBox** checks[] = {&chkGroup1, &chkGroup2, &chkGroup3};
  TextField** names[] = {&txtGroupName1, &txtGroupName2, &txtGroupName3};
  TextField** froms[] = {&txtGroup1FromAge, &txtGroup2FromAge, &txtGroup3FromAge};
  TextField** tos[] = {&txtGroup1ToAge, &txtGroup2ToAge, &txtGroup3ToAge};
  Label** toLabels[] = {&StaticText3, &StaticText4, &StaticText5};
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    *checks[i] = check(frAgeGroup, QStringLiteral("chkGroup") + n, QString(), 299, checkTops[i], 20, 20);
    *names[i] = Inside<TextField>(frAgeGroup, QStringLiteral("txtGroupName") + n, 339, rowTops[i], 127, 22);
    *froms[i] = Inside<TextField>(frAgeGroup, QStringLiteral("txtGroup%1FromAge").arg(n), 474, rowTops[i], 26, 22);
    *toLabels[i] = Inside<Label>(frAgeGroup, QStringLiteral("StaticText%1").arg(i + 3), toLefts[i], rowTops[i], 18, 22);
    (*toLabels[i])->SetText(QStringLiteral("to"));
    *tos[i] = Inside<TextField>(frAgeGroup, QStringLiteral("txtGroup%1ToAge").arg(n), 536, rowTops[i], 26, 22);
  }

  StaticText6 = label(QStringLiteral("StaticText6"), QStringLiteral("Report Start Date:"), 21, 440, 119, 24);
  dtpStart = NewControl<DateControl>(this, QStringLiteral("dtpStart"), 140, 441, 117, 23);
  StaticText7 = label(QStringLiteral("StaticText7"), QStringLiteral("Report End Date:"), 288, 440, 122, 24);
  dtpEnd = NewControl<DateControl>(this, QStringLiteral("dtpEnd"), 400, 441, 114, 23);
  cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("Print"), 104, 488, 120);
  cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("Preview"), 238, 488, 120);
  cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 370, 488, 120);

  QWidget* order[] = {chkRptBodyMeasure,
                      chkRptBodyComp,
                      opSortByPercentage,
                      opSortByWeight,
                      chkFemale,
                      chkMale,
                      chkHideName,
                      chkGroup1,
                      txtGroupName1,
                      txtGroup1FromAge,
                      txtGroup1ToAge,
                      chkGroup2,
                      txtGroupName2,
                      txtGroup2FromAge,
                      txtGroup2ToAge,
                      chkGroup3,
                      txtGroupName3,
                      txtGroup3FromAge,
                      txtGroup3ToAge,
                      chkTeam1,
                      txtTeamGroupName1,
                      chkTeam2,
                      txtTeamGroupName2,
                      chkTeam3,
                      txtTeamGroupName3,
                      opTeam,
                      opAge,
                      cmdPreview,
                      cmdPrint,
                      cmdCancel,
                      cmdSave,
                      cmdDelete,
                      dtpStart,
                      dtpEnd,
                      cnContest};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // The rules run for every change of value, by a click or by code.
  connect(chkRptBodyComp, &QCheckBox::toggled, this, [this] { chkRptBodyComp_Action(); });
  for (int i = 0; i < 3; ++i) {
    connect(AgeRows()[size_t(i)].Check, &QCheckBox::toggled, this, [this, i] { chkGroup_Action(i + 1); });
    connect(TeamRows()[size_t(i)].Check, &QCheckBox::toggled, this, [this, i] { chkTeam_Action(i + 1); });
  }
  connect(opTeam, &QRadioButton::toggled, this, [this] { opTeam_Action(); });
  connect(opAge, &QRadioButton::toggled, this, [this] { opAge_Action(); });
  connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Action(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Action(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Action(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Action(); });
  connect(cnContest, &QComboBox::currentIndexChanged, this, [this] { cnContest_Change(); });
}

std::array<frmContest::AgeRow, 3> frmContest::AgeRows() const {
  return {AgeRow{chkGroup1, txtGroupName1, txtGroup1FromAge, txtGroup1ToAge},
          AgeRow{chkGroup2, txtGroupName2, txtGroup2FromAge, txtGroup2ToAge},
          AgeRow{chkGroup3, txtGroupName3, txtGroup3FromAge, txtGroup3ToAge}};
}

std::array<frmContest::TeamRow, 3> frmContest::TeamRows() const {
  return {TeamRow{chkTeam1, txtTeamGroupName1}, TeamRow{chkTeam2, txtTeamGroupName2},
          TeamRow{chkTeam3, txtTeamGroupName3}};
}
