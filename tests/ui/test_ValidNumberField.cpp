#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "support/ScriptedPrompter.h"
#include "ui/BaseTextField.h"
#include "ui/clsValidNumberField.h"
#include "ui/iControlChanged.h"
#include "ui/vbFunctions_Fields.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>

namespace {

const QString kEntryMessage = QStringLiteral("Please enter a valid number.");
const QString kRangeMessage = QStringLiteral("The number is out of range.");

// The text with "{d}" written as the user's decimal character.
QString Typed(const char* text, const QString& decimal) {
  return QString::fromUtf8(text).replace(QStringLiteral("{d}"), decimal);
}

struct EntryCase {
  const char* text;
  void (*configure)(clsValidNumberField&);
  bool valid;
  const QString* message;  // the one message shown, or nullptr
  double value;            // what GetDouble reads
};

void Defaults(clsValidNumberField&) {}
void NoBlank(clsValidNumberField& f) { f.AllowBlank = false; }
void NoInteger(clsValidNumberField& f) { f.AllowInteger = false; }
void NoDouble(clsValidNumberField& f) { f.AllowDouble = false; }
void AboveZero(clsValidNumberField& f) { f.ValueSign = 2; }
void ZeroOrAbove(clsValidNumberField& f) { f.ValueSign = 1; }
void ZeroOrBelow(clsValidNumberField& f) { f.ValueSign = -1; }
void BelowZero(clsValidNumberField& f) { f.ValueSign = -2; }
void OneToTen(clsValidNumberField& f) {
  f.CheckRange = true;
  f.MinValue = 1;
  f.MaxValue = 10;
}

const EntryCase kEntryCases[] = {
    {"", Defaults, true, nullptr, 0},
    {"", NoBlank, false, &kEntryMessage, 0},
    {"-3{d}5", Defaults, true, nullptr, -3.5},
    {"12{d}5", Defaults, true, nullptr, 12.5},
    {"abc", Defaults, false, &kEntryMessage, 0},
    {"12", NoInteger, false, &kEntryMessage, 12},
    {"12{d}0", NoInteger, false, &kEntryMessage, 12},
    {"12{d}5", NoInteger, true, nullptr, 12.5},
    {"12{d}5", NoDouble, false, &kEntryMessage, 12.5},
    {"12", NoDouble, true, nullptr, 12},
    {"0", AboveZero, false, &kEntryMessage, 0},
    {"0", ZeroOrAbove, true, nullptr, 0},
    {"-0{d}1", ZeroOrAbove, false, &kEntryMessage, -0.1},
    {"0", ZeroOrBelow, true, nullptr, 0},
    {"0{d}1", ZeroOrBelow, false, &kEntryMessage, 0.1},
    {"0", BelowZero, false, &kEntryMessage, 0},
    {"-1", BelowZero, true, nullptr, -1},
    {"10", OneToTen, true, nullptr, 10},
    {"1", OneToTen, true, nullptr, 1},
    {"10{d}01", OneToTen, false, &kRangeMessage, 10.01},
    {"0{d}5", OneToTen, false, &kRangeMessage, 0.5},
    {"", OneToTen, true, nullptr, 0},
    // A failed entry check shows only its own message.
    {"abc", OneToTen, false, &kEntryMessage, 0},
};

class NumberEntry : public ::testing::TestWithParam<QLocale::Language> {
protected:
  void SetUp() override { mDecimal = QLocale(GetParam()).decimalPoint(); }
  QString mDecimal;
};

TEST_P(NumberEntry, ChecksTheTypedNumberAndShowsTheMessageOfTheFailedCheck) {
  LocaleScope locale{QLocale(GetParam())};
  for (const EntryCase& c : kEntryCases) {
    Prompter().mMessages.clear();
    QWidget window;
    auto* field = new clsValidNumberField(&window);
    field->ValueErrorMessage = kEntryMessage;
    field->RangeErrorMessage = kRangeMessage;
    c.configure(*field);
    field->setText(Typed(c.text, mDecimal));
    const std::string label = field->text().toStdString();

    EXPECT_EQ(field->IsValid(true), c.valid) << label;
    EXPECT_EQ(Prompter().mMessages, c.message ? QStringList{*c.message} : QStringList()) << label;
    EXPECT_DOUBLE_EQ(field->GetDouble(), c.value) << label;
    if (!c.valid) {
      EXPECT_EQ(window.focusWidget(), field) << label;
      EXPECT_EQ(field->selectedText(), field->text()) << label;
    }
  }
}

TEST_P(NumberEntry, WholeNumbersTruncateTowardZero) {
  LocaleScope locale{QLocale(GetParam())};
  clsValidNumberField field;
  field.setText(Typed("7{d}9", mDecimal));
  EXPECT_EQ(field.GetInteger(), 7);
  field.setText(Typed("-7{d}9", mDecimal));
  EXPECT_EQ(field.GetInteger(), -7);
  BaseTextField plain;
  plain.setText(Typed("-7{d}9", mDecimal));
  EXPECT_EQ(plain.GetInteger(), -7);
  EXPECT_TRUE(plain.IsNumeric());
  plain.setText(QStringLiteral("7 apples"));
  EXPECT_EQ(plain.GetInteger(), 7);
  EXPECT_FALSE(plain.IsNumeric());
}

TEST_P(NumberEntry, EveryKeyTypedStaysAndTheCheckRefusesWhatIsNoNumberOfTheField) {
  // A filter dropping keys would make another number of the text: 12345 of
  // "1-2+a 3.4.5", 125 of "12,5" under a point locale, 3 of "-3", 14 of "0x14".
  LocaleScope locale{QLocale(GetParam())};
  struct Case {
    QString typed;
    void (*configure)(clsValidNumberField&);
  };
  const Case cases[] = {
      {Typed("1-2+a 3{d}4{d}5", mDecimal), Defaults},
      // A comma is no decimal mark under a point locale; nor are both marks.
      {mDecimal == "." ? QStringLiteral("12,5") : QStringLiteral("1.2,5"), Defaults},
      {QStringLiteral("-3"), ZeroOrAbove},
      {QStringLiteral("0x14"), Defaults},
      {QStringLiteral("1e2"), Defaults},
      {Typed("3{d}5", mDecimal), NoDouble},
  };
  for (const Case& c : cases) {
    Prompter().mMessages.clear();
    QWidget window;
    auto* field = new clsValidNumberField(&window);
    field->ValueErrorMessage = kEntryMessage;
    c.configure(*field);
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(field->text(), c.typed);
    EXPECT_FALSE(field->IsValid(true)) << c.typed.toStdString();
    EXPECT_EQ(Prompter().mMessages, QStringList{kEntryMessage}) << c.typed.toStdString();
  }
  clsValidNumberField field;
  // Editing and moving keys always pass.
  field.setText(QStringLiteral("12"));
  field.end(false);
  QTest::keyClick(&field, Qt::Key_Left);
  QTest::keyClicks(&field, QStringLiteral("3"));
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClick(&field, Qt::Key_Delete);
  QTest::keyClick(&field, Qt::Key_Home);
  QTest::keyClicks(&field, QStringLiteral("9"));
  EXPECT_EQ(field.text(), QStringLiteral("91"));
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberEntry, ::testing::Values(QLocale::C, QLocale::German),
                         [](const auto& info) { return QLocale::languageToString(info.param).toStdString(); });

TEST(NumberEntry, UnderACommaLocaleANumberWrittenWithAPointReadsTheSame) {
  LocaleScope locale{QLocale(QLocale::German)};
  clsValidNumberField field;
  field.setText(QStringLiteral("12.5"));
  EXPECT_TRUE(field.IsValid(true));
  EXPECT_DOUBLE_EQ(field.GetDouble(), 12.5);
  field.setText(QStringLiteral("1.234,5"));
  EXPECT_FALSE(field.IsValid(false));
}

TEST(NumberEntry, APastedNumberNotInThePlainDecimalFormOrNoDoubleHoldsIsRefused) {
  // Pasted (the field's context menu) as typed: the check refuses it.
  auto* window = new Window;
  window->SetBounds(100, 100, 300, 80);
  auto* field = NewControl<clsValidNumberField>(window, QStringLiteral("txtServings"), 10, 10, 120, 22);
  field->ValueErrorMessage = kEntryMessage;
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const struct {
    const char* mPasted;
    bool mValid;
    double mValue;
  } cases[] = {
      {"1e999", false, 0}, {"-1e999", false, 0}, {"1e-999", false, 0}, {"1e308", false, 0},
      {"2.5e3", false, 0}, {".5e2", false, 0},   {"12.5", true, 12.5}, {".5", true, 0.5},
  };
  for (const auto& c : cases) {
    Prompter().mMessages.clear();
    field->clear();
    field->setFocus();
    QApplication::clipboard()->setText(QString::fromLatin1(c.mPasted));
    field->paste();
    ASSERT_EQ(field->text(), QString::fromLatin1(c.mPasted));
    EXPECT_EQ(field->IsValid(true), c.mValid) << c.mPasted;
    EXPECT_EQ(Prompter().mMessages, c.mValid ? QStringList() : QStringList{kEntryMessage}) << c.mPasted;
    EXPECT_EQ(vbFunctions::IsValidEntry(field, 2, 0, 0, QString()), c.mValid) << c.mPasted;
    if (c.mValid) {
      EXPECT_DOUBLE_EQ(field->GetDouble(), c.mValue) << c.mPasted;
    }
  }
  delete window;
}

TEST(NumberEntry, WithoutAMessageTheFieldIsStillFocusedAndSelected) {
  QWidget window;
  auto* other = new clsValidNumberField(&window);
  auto* field = new clsValidNumberField(&window);
  field->ValueErrorMessage = kEntryMessage;
  other->setFocus();
  field->setText(QStringLiteral("abc"));
  EXPECT_FALSE(field->IsValid(false));
  EXPECT_TRUE(Prompter().mMessages.isEmpty());
  EXPECT_EQ(window.focusWidget(), field);
  EXPECT_EQ(field->selectedText(), QStringLiteral("abc"));
}

TEST(NumberEntry, SelectAllOnFocusSelectsOnEntryAndCollapsesOnLeaving) {
  QWidget window;
  auto* field = new clsValidNumberField(&window);
  field->SelectAllOnFocus = true;
  field->setText(QStringLiteral("123"));
  int gained = 0, lost = 0;
  QObject::connect(field, &clsValidNumberField::GotFocus, [&] { ++gained; });
  QObject::connect(field, &clsValidNumberField::LostFocus, [&] {
    EXPECT_TRUE(field->hasSelectedText()) << "LostFocus comes before the selection collapses";
    ++lost;
  });
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(field, &in);
  EXPECT_EQ(field->selectedText(), QStringLiteral("123"));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(field, &out);
  EXPECT_FALSE(field->hasSelectedText());
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(lost, 1);
}

// Records the notifications in the order they come.
class ListeningWindow : public QWidget, public iControlChanged {
public:
  void ControlChanged(QWidget* control) override { mLog << "window:" + control->objectName(); }
  QStringList mLog;
};

class ListeningContainer : public QWidget, public iControlChanged {
public:
  ListeningContainer(QWidget* parent, QStringList& log) : QWidget(parent), mLog(log) {}
  void ControlChanged(QWidget* control) override { mLog << "container:" + control->objectName(); }
  QStringList& mLog;
};

TEST(NumberEntry, ContainersHearOfATextChangeBeforeTheFieldsOwnEvent) {
  ListeningWindow window;
  auto* direct = new clsValidNumberField(&window);
  direct->setObjectName(QStringLiteral("txtDirect"));
  auto* container = new ListeningContainer(&window, window.mLog);
  auto* nested = new BaseTextField(container);
  nested->setObjectName(QStringLiteral("txtNested"));
  QObject::connect(direct, &clsValidNumberField::TextChange, [&] { window.mLog << "TextChange:txtDirect"; });
  QObject::connect(nested, &BaseTextField::TextChange, [&] { window.mLog << "TextChange:txtNested"; });

  direct->setText(QStringLiteral("1"));
  nested->setText(QStringLiteral("2"));
  EXPECT_EQ(window.mLog, (QStringList{"window:txtDirect", "TextChange:txtDirect", "container:txtNested",
                                      "window:txtNested", "TextChange:txtNested"}));
}

TEST(vbFunctionsIsValidEntry, ChecksAFieldWithArgumentsForProperties) {
  struct Case {
    const char* text;
    qint64 kind, blank, sign;
    bool valid;
  };
  const Case cases[] = {
      {"2.5", 1, 0, 0, false}, {"3", 1, 0, 0, true}, {"0", 2, 0, 2, false}, {"0.5", 2, 0, 2, true},
      {"", 2, 1, 0, true},     {"", 2, 0, 0, false}, {"x", 2, 1, 0, false}, {"-4", 2, 0, -2, true},
  };
  for (const Case& c : cases) {
    Prompter().mMessages.clear();
    QWidget window;
    auto* field = new TextField(&window);
    field->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(vbFunctions::IsValidEntry(field, c.kind, c.blank, c.sign, kEntryMessage), c.valid) << c.text;
    EXPECT_EQ(Prompter().mMessages.size(), c.valid ? 0 : 1) << c.text;
  }

  // A text area works the same; an empty message shows nothing but still selects.
  Prompter().mMessages.clear();
  QWidget window;
  auto* area = new TextArea(&window);
  area->SetText(QStringLiteral("2.5"));
  EXPECT_FALSE(vbFunctions::IsValidEntry(area, 1, 0, 0, QString()));
  EXPECT_EQ(Prompter().mMessages.size(), 0);
  EXPECT_EQ(window.focusWidget(), area);
  EXPECT_EQ(area->textCursor().selectedText(), QStringLiteral("2.5"));
}

}  // namespace
