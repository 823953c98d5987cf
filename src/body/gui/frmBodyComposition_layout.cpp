// The body composition window's settings and the controls around its
// measurement pages, in the order they are made: the method group, the
// results panel, the title row, the date controls, the picture and the
// close button, the page panel; then the wiring of their events and the
// keyboard order.
#include "body/gui/frmBodyComposition.h"

#include "body/gui/clsBodyCompField.h"
#include "clients/clsUser.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/Separator.h"
#include "ui/Calendar.h"
#include "ui/WindowExt.h"
#include "ui/cIsCanvas.h"
#include "ui/xPushButton.h"

frmBodyComposition::frmBodyComposition(clsDatabase& db, std::shared_ptr<clsUser> client)
    : BodyDataWindow(db, std::move(client)) {
  SetFixedFrame(QStringLiteral("Body Composition"), 846, 559, Qt::white);
  BuildFrame();
  BuildPages();
  mDates = std::make_unique<BodyDateNavigator>(static_cast<iDateNavigatorHost&>(*this), mcboMonth, mcboYear, mcalDate,
                                               mgrdDate, this);
  ConnectHandlers();
  SetKeyboardOrder();
}

frmBodyComposition::~frmBodyComposition() = default;

// ---- helpers ----

Label* frmBodyComposition::NewLabel(QWidget* container, const QString& name, const QString& text, int left, int top,
                                    int width, int height, bool rightAligned) {
  auto* label = NewIn<Label>(container, name, left, top, width, height);
  label->SetText(text);
  label->setWordWrap(false);
  label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(colours);
  label->setAutoFillBackground(true);
  return label;
}

RadioButton* frmBodyComposition::optSites(qint64 index) const {
  return index >= 0 && index < qint64(moptSites.size()) ? moptSites[std::size_t(index)] : nullptr;
}

// ---- the frame, by creation order ----

void frmBodyComposition::BuildFrame() {
  mgrpSites = NewIn<GroupBox>(this, QStringLiteral("grpSites"), 222, 76, 486, 93);
  mgrpSites->SetCaption(QStringLiteral("Sites"));
  // The index of a button is the method it stands for, not its place.
  struct Option {
    int mLeft, mTop, mWidth;
    const char* mCaption;
  };
  static constexpr Option options[] = {{238, 104, 100, "One Site"},       {238, 136, 100, "Three Sites"},
                                       {384, 104, 100, "Five Sites"},     {384, 136, 100, "Nine Sites"},
                                       {544, 104, 142, "Enter Body Fat"}, {544, 136, 100, "Weight Only"}};
  for (std::size_t index = 0; index < moptSites.size(); ++index) {
    const Option& o = options[index];
    RadioButton* button = NewIn<RadioButton>(mgrpSites, QStringLiteral("optSites"), o.mLeft, o.mTop, o.mWidth, 20);
    button->SetCaption(QString::fromLatin1(o.mCaption));
    button->setProperty("index", qint64(index));
    moptSites[index] = button;
  }

  mfraCalculatedTotals = NewIn<GroupBox>(this, QStringLiteral("fraCalculatedTotals"), 224, 394, 373, 144);
  mfraCalculatedTotals->SetCaption(QStringLiteral("Calculated Totals"));
  GroupBox* totals = mfraCalculatedTotals;
  const QString lb = QStringLiteral("lb.");
  const QString pct = QStringLiteral("%");
  const QString zero = QStringLiteral("0");
  mlblLeanWeight = NewLabel(totals, QStringLiteral("lblLeanWeight"), QStringLiteral("Lean Weight"), 234, 416, 118, 20);
  mlblLeanUnit = NewLabel(totals, QStringLiteral("lblLeanUnit"), lb, 544, 416, 24, 20);
  mlblFatWeight = NewLabel(totals, QStringLiteral("lblFatWeight"), QStringLiteral("Fat Weight"), 234, 444, 118, 20);
  mlblFatUnit = NewLabel(totals, QStringLiteral("lblFatUnit"), lb, 544, 444, 24, 20);
  mlblPctBodyFat =
      NewLabel(totals, QStringLiteral("lblPctBodyFat"), QStringLiteral("Percent Body Fat"), 234, 474, 118, 20);
  mlblPctUnit = NewLabel(totals, QStringLiteral("lblPctUnit"), pct, 544, 474, 24, 20);
  mlblIdealFatlbl =
      NewLabel(totals, QStringLiteral("lblIdealFatlbl"), QStringLiteral("Your Ideal % Body Fat"), 234, 502, 152, 20);
  mlblIdealUnit = NewLabel(totals, QStringLiteral("lblIdealUnit"), pct, 544, 502, 24, 20);
  mlblLeanWt = NewLabel(totals, QStringLiteral("lblLeanWt"), zero, 472, 416, 60, 20, true);
  mlblFatWt = NewLabel(totals, QStringLiteral("lblFatWt"), zero, 472, 444, 60, 20, true);
  mlblPctFat = NewLabel(totals, QStringLiteral("lblPctFat"), zero, 472, 474, 60, 20, true);
  mlblIdealFat = NewLabel(totals, QStringLiteral("lblIdealFat"), zero, 436, 502, 96, 20, true);

  mlblTitle = NewLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Body Composition"), 16, 12, 770, 36, true);
  mlblTitle->setFont(WindowExt::DesignFont(QString(), 24, true));
  mfrmBodyCompositionIcon = NewIn<cIsCanvas>(this, QStringLiteral("frmBodyCompositionIcon"), 798, 16, 32, 32);
  mfrmBodyCompositionIcon->setFocusPolicy(Qt::NoFocus);
  mSeparator1 = NewIn<Separator>(this, QStringLiteral("Separator1"), 16, 60, 814, 4);
  mSeparator2 = NewIn<Separator>(this, QStringLiteral("Separator2"), 206, 76, 4, 467);

  mgrdDate = NewIn<Listbox>(this, QStringLiteral("grdDate"), 16, 322, 176, 216);
  BodyDateNavigator::SetUpDateList(mgrdDate);
  mlblDates = NewLabel(this, QStringLiteral("lblDates"), QStringLiteral("Measurement Date"), 16, 76, 176, 20);
  mcboMonth = NewIn<PopupMenu>(this, QStringLiteral("cboMonth"), 16, 100, 90, 20);
  mcboYear = NewIn<PopupMenu>(this, QStringLiteral("cboYear"), 118, 100, 74, 20);
  mcalDate = NewIn<Calendar>(this, QStringLiteral("calDate"), 16, 132, 176, 154);
  mcalDate->setFocusPolicy(Qt::NoFocus);
  mlblDateCombo = NewLabel(this, QStringLiteral("lblDateCombo"), QStringLiteral("Measurement Dates"), 16, 298, 176, 20);

  mfrmBodyComposition = NewIn<cIsCanvas>(this, QStringLiteral("frmBodyComposition"), 730, 100, 100, 200);
  mfrmBodyComposition->setEnabled(false);
  mfrmBodyComposition->setFocusPolicy(Qt::NoFocus);
  mbtnclose = NewIn<xPushButton>(this, QStringLiteral("btnclose"), 730, 514, 100, 24);
  mbtnclose->SetCaption(QStringLiteral("Close"));
  mbtnclose->SetMacBounds(730, 514, 100, 20);
  mbtnclose->setAutoDefault(false);
  mpageSitePages = NewIn<PagePanel>(this, QStringLiteral("pageSitePages"), 216, 181, 499, 200);
}

// ---- events ----

void frmBodyComposition::ConnectHandlers() {
  for (RadioButton* button : moptSites) {
    connect(button, &QRadioButton::clicked, this, [this, button] { optSites_Action(button); });
  }
  connect(mbtnclose, &QPushButton::clicked, this, [this] { btnclose_Action(mbtnclose); });
  for (clsBodyCompField* field : mFieldOrder) {
    connect(field, &clsBodyCompField::SiteTextChange, this, [this, field] { cnField_TextChange(field); });
  }
}

void frmBodyComposition::SetKeyboardOrder() {
  // The date controls, the fields of each page by their tab order (Qt
  // passes over those of hidden pages), the close button, then the option
  // buttons across the top row and across the bottom one.
  QList<QWidget*> order = {mcboMonth, mcboYear, mgrdDate};
  for (qint64 page = 0; page < BodyCompositionPage::kPageCount; ++page) {
    const QList<clsBodyCompField*> fields = mpageSitePages->Page(page)->findChildren<clsBodyCompField*>();
    QList<clsBodyCompField*> byTab = fields;
    std::stable_sort(byTab.begin(), byTab.end(), [](const clsBodyCompField* a, const clsBodyCompField* b) {
      return a->property("tabOrder").toLongLong() < b->property("tabOrder").toLongLong();
    });
    for (clsBodyCompField* field : byTab) order.append(field);
  }
  order.append(mbtnclose);
  for (qint64 index : {0, 2, 4, 1, 3, 5}) order.append(moptSites[std::size_t(index)]);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
