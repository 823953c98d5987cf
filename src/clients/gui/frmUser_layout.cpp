// The profile window's controls: places, captions, settings, focus order and
// the wiring of their events.
#include "clients/gui/frmUser.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Control.h"
#include "framework/gui/Label.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "ui/cIsCanvas.h"
#include "ui/xPushButton.h"

#include <QPainter>
#include <limits>

namespace {

// The pie chart canvas hands its painting to the window.
class CalorieChartCanvas : public Canvas {
public:
  CalorieChartCanvas(frmUser* owner, QWidget* parent) : Canvas(parent), mOwner(owner) {}

protected:
  void Event_Paint(QPainter& painter) override { mOwner->chtCalorieChart_Paint(painter); }

private:
  frmUser* mOwner;
};

}  // namespace

frmUser::frmUser(clsDatabase& db, qint64 userID, QWidget* parent)
    : baseUserDataWindow(nullptr, FrameDocument, parent), mDb(db), UserID(userID) {
  SetTitle(QStringLiteral("User Profile"));
  SetMinWidth(720);
  SetMinHeight(540);
  SetMaxWidth(32000);
  SetMaxHeight(32000);
  SetBounds(Left(), Top(), 720, 540);
  SetResizeable(false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  SetBackColor(QColor(249, 249, 249));
  BuildControls();
  AddMenuHandlers();
}

frmUser::~frmUser() = default;

Label* frmUser::Caption(const QString& name, const QString& caption, int left, int top, int width, int height) {
  Label* label = NewControl<Label>(this, name, left, top, width, height);
  label->SetText(caption);
  return label;
}

TextField* frmUser::ContactField(const QString& name, int left, int top, int width, int height) {
  TextField* field = NewControl<TextField>(this, name, left, top, width, height);
  field->setMaxLength(std::numeric_limits<int>::max());
  connect(field, &TextField::textChanged, this, [this] { ContactText_Change(); });
  return field;
}

void frmUser::BuildControls() {
  // ---- heading row ----
  mlblContest = Caption(QStringLiteral("lblContest"), QString(), 16, 16, 240, 40);
  mlblContest->setWordWrap(true);
  mlblContest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  mlblTitle = Caption(QStringLiteral("lblTitle"), QString(), 278, 12, 382, 36);
  QFont titleFont = mlblTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSize(18);
  mlblTitle->setFont(titleFont);
  mlblTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A name too long for the heading, even in a smaller font, loses its
  // middle rather than being cut through a letter at the left edge.
  mlblTitle->SetElide(Qt::ElideMiddle);
  mlblTitle->SetShrinkTo(12);
  mfrmUserIcon = NewControl<cIsCanvas>(this, QStringLiteral("frmUserIcon"), 672, 16, 32, 32);

  // ---- contact fields ----
  mlblFirstName = Caption(QStringLiteral("lblFirstName"), QStringLiteral("First Name"), 16, 60, 150, 20);
  mtxtFirstName = ContactField(QStringLiteral("txtFirstName"), 16, 84, 150, 22);
  mlblLastName = Caption(QStringLiteral("lblLastName"), QStringLiteral("Last Name"), 178, 60, 150, 20);
  mtxtLastName = ContactField(QStringLiteral("txtLastName"), 178, 84, 150, 22);
  mlblStreet = Caption(QStringLiteral("lblStreet"), QStringLiteral("Street"), 16, 118, 312, 20);
  mtxtStreet = ContactField(QStringLiteral("txtStreet"), 16, 142, 312, 44);
  mlblCity = Caption(QStringLiteral("lblCity"), QStringLiteral("City"), 16, 198, 150, 20);
  mtxtCity = ContactField(QStringLiteral("txtCity"), 16, 222, 312, 22);
  mlblState = Caption(QStringLiteral("lblState"), QStringLiteral("State"), 16, 256, 150, 20);
  mtxtState = ContactField(QStringLiteral("txtState"), 16, 280, 150, 22);
  mlblZip = Caption(QStringLiteral("lblZip"), QStringLiteral("Zip"), 178, 256, 150, 20);
  mtxtZip = ContactField(QStringLiteral("txtZip"), 178, 280, 150, 22);
  mlblCountry = Caption(QStringLiteral("lblCountry"), QStringLiteral("Country"), 16, 314, 150, 20);
  mtxtCountry = ContactField(QStringLiteral("txtCountry"), 16, 338, 312, 22);
  mlblNumber = Caption(QStringLiteral("lblNumber"), QStringLiteral("Phone Number"), 16, 372, 150, 20);
  mlblPhoneDesc = Caption(QStringLiteral("lblPhoneDesc"), QStringLiteral("Description"), 178, 372, 150, 20);
  mtxtPhone1 = ContactField(QStringLiteral("txtPhone1"), 16, 396, 150, 22);
  mtxtPhoneDesc1 = ContactField(QStringLiteral("txtPhoneDesc1"), 178, 396, 150, 22);
  mtxtPhone2 = ContactField(QStringLiteral("txtPhone2"), 16, 426, 150, 22);
  mtxtPhoneDesc2 = ContactField(QStringLiteral("txtPhoneDesc2"), 178, 426, 150, 22);
  mtxtPhone3 = ContactField(QStringLiteral("txtPhone3"), 16, 456, 150, 22);
  mtxtPhoneDesc3 = ContactField(QStringLiteral("txtPhoneDesc3"), 178, 456, 150, 22);

  // ---- right column below the tab panel ----
  mlblEmail = Caption(QStringLiteral("lblEmail"), QStringLiteral("Email"), 344, 372, 150, 20);
  mtxtEmail1 = ContactField(QStringLiteral("txtEmail1"), 344, 396, 360, 22);
  mtxtEmail2 = ContactField(QStringLiteral("txtEmail2"), 344, 426, 360, 22);
  mLabel1 = Caption(QStringLiteral("Label1"), QStringLiteral("CPT Codes"), 344, 457, 80, 20);
  mtxtCptCodes = ContactField(QStringLiteral("txtCptCodes"), 424, 456, 280, 22);
  mtxtCptCodes->setMaxLength(100);
  mbtnclose = NewControl<xPushButton>(this, QStringLiteral("btnclose"), 574, 502, 130, 24);
  mbtnclose->SetCaption(QStringLiteral("Close"));
  connect(mbtnclose, &xPushButton::clicked, this, [this] { btnclose_Action(); });

  // ---- tab panel ----
  mvsIndexTabGeneral = NewControl<TabPanel>(this, QStringLiteral("vsIndexTabGeneral"), 344, 60, 360, 300);
  mvsIndexTabGeneral->AppendTab(QStringLiteral("General"));
  mvsIndexTabGeneral->AppendTab(QStringLiteral("Notes"));
  mvsIndexTabGeneral->SetValue(0);
  connect(mvsIndexTabGeneral, &TabPanel::Change, this, [this] { vsIndexTabGeneral_Change(); });
  QWidget* general = mvsIndexTabGeneral->Page(0);
  QWidget* notes = mvsIndexTabGeneral->Page(1);

  auto onPage = [this](QWidget* page, auto* control, int left, int top, int width, int height) {
    PlaceOnPage(control, mvsIndexTabGeneral, left, top, width, height);
    RegisterControl(control);
    (void)page;
    return control;
  };
  auto summary = [&](const QString& name, const QString& caption, int left, int top) {
    auto* label = new Label(general);
    label->setObjectName(name);
    label->SetText(caption);
    return onPage(general, label, left, top, 162, 20);
  };
  mlblHeight = summary(QStringLiteral("lblHeight"), QStringLiteral("Height:"), 356, 98);
  mlblWeight = summary(QStringLiteral("lblWeight"), QStringLiteral("Body Weight:"), 530, 98);
  mlblGender = summary(QStringLiteral("lblGender"), QStringLiteral("Gender:"), 356, 124);
  mlblBirthDate = summary(QStringLiteral("lblBirthDate"), QStringLiteral("Birth Date:"), 530, 124);
  mlblLifestyle = summary(QStringLiteral("lblLifestyle"), QStringLiteral("Lifestyle:"), 356, 150);
  mlblAge = summary(QStringLiteral("lblAge"), QStringLiteral("Age:"), 530, 150);
  mlblGoals = summary(QStringLiteral("lblGoals"), QStringLiteral("Goals:"), 356, 176);
  mlblBodyType = summary(QStringLiteral("lblBodyType"), QStringLiteral("Body Type:"), 530, 176);
  mlblMealType = summary(QStringLiteral("lblMealType"), QStringLiteral("Meal Type:"), 356, 202);
  mlblMedicalConditions =
      summary(QStringLiteral("lblMedicalConditions"), QStringLiteral("Medical Conditions:"), 530, 202);

  auto* chart = new CalorieChartCanvas(this, general);
  chart->setObjectName(QStringLiteral("chtCalorieChart"));
  chart->setFocusPolicy(Qt::NoFocus);
  mchtCalorieChart = onPage(general, chart, 356, 236, 110, 110);

  auto pageLabel = [&](const QString& name, const QString& caption, int left, int top, int width) {
    auto* label = new Label(general);
    label->setObjectName(name);
    label->SetText(caption);
    return onPage(general, label, left, top, width, 20);
  };
  auto key = [&](const QString& name, const QColor& color, int top) {
    auto* square = new Rectangle(general);
    square->setObjectName(name);
    square->SetFillColor(color);
    square->SetBorderWidth(0);
    return onPage(general, square, 478, top, 12, 12);
  };
  mlblChartTitle = pageLabel(QStringLiteral("lblChartTitle"), QStringLiteral("Recommended Calories:"), 478, 236, 150);
  mlblCalories = pageLabel(QStringLiteral("lblCalories"), QString(), 640, 236, 52);
  mkeyFatColor = key(QStringLiteral("keyFatColor"), FatColor(), 266);
  mlblFat = pageLabel(QStringLiteral("lblFat"), QStringLiteral("Fat:"), 500, 262, 128);
  mlblFatCalories = pageLabel(QStringLiteral("lblFatCalories"), QString(), 640, 262, 40);
  mkeyFatColor1 = key(QStringLiteral("keyFatColor1"), ProteinColor(), 292);
  mlblProtein = pageLabel(QStringLiteral("lblProtein"), QStringLiteral("Protein:"), 500, 288, 128);
  mlblProteinCalories = pageLabel(QStringLiteral("lblProteinCalories"), QString(), 640, 288, 40);
  mkeyFatColor11 = key(QStringLiteral("keyFatColor11"), CarbohydrateColor(), 318);
  mlblCarbohydrate = pageLabel(QStringLiteral("lblCarbohydrate"), QStringLiteral("Carbohydrate:"), 500, 314, 128);
  mlblCarbohydrateCalories = pageLabel(QStringLiteral("lblCarbohydrateCalories"), QString(), 640, 314, 40);

  auto* note = new TextArea(notes);
  note->setObjectName(QStringLiteral("txtNote"));
  note->setLineWrapMode(QTextEdit::WidgetWidth);
  note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  note->setTabChangesFocus(true);
  mtxtNote = onPage(notes, note, 357, 96, 332, 248);
  connect(mtxtNote, &TextArea::textChanged, this, [this] { ContactText_Change(); });

  // ---- keyboard order: reading order, row by row; the tab panel (with
  // the note on its Notes page) heads the window ----
  const QList<QWidget*> order = {mvsIndexTabGeneral, mtxtNote,       mtxtFirstName, mtxtLastName,   mtxtStreet,
                                 mtxtCity,           mtxtState,      mtxtZip,       mtxtCountry,    mtxtPhone1,
                                 mtxtPhoneDesc1,     mtxtEmail1,     mtxtPhone2,    mtxtPhoneDesc2, mtxtEmail2,
                                 mtxtPhone3,         mtxtPhoneDesc3, mtxtCptCodes,  mbtnclose};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QList<QWidget*> frmUser::EditableControls() const {
  return {mtxtFirstName,  mtxtLastName, mtxtCity,   mtxtCountry, mtxtEmail1,     mtxtEmail2,
          mtxtNote,       mtxtPhone1,   mtxtPhone2, mtxtPhone3,  mtxtPhoneDesc1, mtxtPhoneDesc2,
          mtxtPhoneDesc3, mtxtState,    mtxtStreet, mtxtZip,     mtxtCptCodes};
}
