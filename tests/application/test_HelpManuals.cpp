// The help manuals describe the program as it is: every menu command they
// write (Menu > Item) is an item of the edition's menu bar, every toolbar
// button they name is one of the edition's toolbar, and every window
// pictured is pictured by the picture test and stands in the built manual.
#include "AppFixture.h"
#include "app/basMain_Documents.h"
#include "app/gui/MainMenu4800.h"
#include "app/gui/MainMenuPro.h"
#include "app/gui/clsToolButtonRec.h"
#include "app/gui/frmToolbarMac.h"
#include "support/PdfTools.h"
#include "support/SeedData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <memory>

namespace {

const QString kHelp = QStringLiteral("scripts/data/documents/Help/");

// The manual's source with its included parts in their places.
QStringList ManualLines(const QString& file) {
  QFile source(SourceFilePath(kHelp + file));
  EXPECT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
  QStringList lines;
  for (const QString& line : QString::fromUtf8(source.readAll()).split(u'\n')) {
    if (line.startsWith(QStringLiteral("%include "))) {
      lines << ManualLines(line.mid(9).trimmed());
    } else {
      lines << line;
    }
  }
  return lines;
}

QString Caption(const MenuItem* item) { return QString(item->Text()).remove(u'&'); }

// Every "Menu > Item" of the text that is not an item of the bar, and how
// many were read.
QStringList UnknownCommands(const QString& text, const MenuItem& bar, int& read) {
  static const QRegularExpression path(QStringLiteral(R"(\b([A-Z][A-Za-z]*) > )"));
  QStringList unknown;
  for (auto match = path.globalMatch(text); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    // A path starts at a top-level menu; its next steps are matched below.
    if (found.capturedStart() >= 2 && text.mid(found.capturedStart() - 2, 2) == QStringLiteral("> ")) continue;
    ++read;
    const MenuItem* menu = nullptr;
    for (qint64 i = 0; i < bar.Count(); ++i) {
      if (Caption(bar.Item(i)) == found.captured(1)) menu = bar.Item(i);
    }
    qsizetype at = found.capturedEnd();
    QString written = found.captured(1);
    while (menu != nullptr) {
      // The longest caption of the menu that the text goes on with.
      const MenuItem* item = nullptr;
      for (qint64 i = 0; i < menu->Count(); ++i) {
        const QString caption = Caption(menu->Item(i));
        if (caption != QStringLiteral("-") && text.mid(at).startsWith(caption) &&
            (item == nullptr || caption.size() > Caption(item).size())) {
          item = menu->Item(i);
        }
      }
      if (item == nullptr) {
        menu = nullptr;
        break;
      }
      written += QStringLiteral(" > ") + Caption(item);
      at += Caption(item).size();
      if (!text.mid(at).startsWith(QStringLiteral(" > "))) break;
      at += 3;
      menu = item;
    }
    if (menu == nullptr) unknown << written + QStringLiteral(" > ") + text.mid(at, 30);
  }
  return unknown;
}

}  // namespace

class HelpManuals : public AppFixture {};

TEST_F(HelpManuals, NameOnlyTheMenusToolbarButtonsAndWindowsOfTheirEdition) {
  struct Edition {
    qint64 tier;
    MenuItem* bar;
  };
  MainMenuPro pro;
  for (const Edition& edition : {Edition{1, &pro}, Edition{2, MainMenu4800::Instance()}}) {
    const QString file = basMain::HelpFileName(edition.tier);
    SCOPED_TRACE(file.toStdString());
    VersionControl::SetEdition(edition.tier, 1);
    const QStringList lines = ManualLines(QString(file).replace(QStringLiteral(".pdf"), QStringLiteral(".txt")));
    const QString text = lines.join(u' ');

    int commands = 0;
    EXPECT_EQ(UnknownCommands(text, *edition.bar, commands), QStringList());
    EXPECT_GT(commands, 30) << "the manual leads to its windows by their menus";

    auto toolbar = std::make_unique<frmToolbarMac>();
    QStringList tags;
    for (const auto& button : toolbar->Buttons()) tags << button->HelpTag.trimmed();
    static const QRegularExpression named(QStringLiteral(R"(toolbar's ([A-Z][A-Za-z ]*?) button)"));
    int buttons = 0;
    for (auto match = named.globalMatch(text); match.hasNext(); ++buttons) {
      const QString button = match.next().captured(1);
      EXPECT_TRUE(tags.contains(button)) << "no toolbar button " << button.toStdString();
    }
    EXPECT_GT(buttons, 8);

    int pictures = 0;
    for (const QString& line : lines) {
      if (!line.startsWith(QStringLiteral("%picture "))) continue;
      ++pictures;
      const QString picture = line.mid(9).section(u' ', 0, 0);
      EXPECT_TRUE(QFile::exists(SourceFilePath(kHelp + picture))) << picture.toStdString();
    }
    const QString built = qEnvironmentVariable("ALIMORA_LIBRARY_DIR") + QStringLiteral("/Help/") + file;
    ASSERT_TRUE(QFile::exists(built)) << built.toStdString();
    EXPECT_EQ(PdfTools::ImageCount(built), pictures) << "every picture stands in the manual";
    const QString printed = PdfTools::Text(built).simplified();
    for (const char* heading : {"The start window", "The client list", "The meal planner", "Reports"}) {
      EXPECT_TRUE(printed.contains(QString::fromLatin1(heading))) << heading;
    }
  }
}
