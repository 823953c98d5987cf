// The preferences file: one XML document in the typed format, the values
// under the root's element "preferences".
#include "core/clsRegistry.h"

#include "core/AppPaths.h"
#include "core/DateExt.h"
#include "core/MessageStrings.h"
#include "core/Universals.h"
#include "core/ckxDictionary.h"

#include <QDir>

namespace {

const QString kFileName = QStringLiteral("Alimora Preferences");

// Keeps a file that could not be read beside it under a new name, so the
// next store does not write over what the user may still want; the new
// name, or empty text when it could not be renamed.
QString SetAside(FolderItem file) {
  const QString name =
      kFileName + QStringLiteral(" (damaged %1)").arg(DateExt::FileSafeSqlDateTime(NullableDate::Now()));
  return file.Rename(name) ? name : QString();
}

}  // namespace

std::optional<FolderItem> clsRegistry::PreferencesFile() {
  const std::optional<FolderItem> folder = AppPaths::GetPreferencesFolder();
  if (!folder) return std::nullopt;
  return FolderItem(folder->NativePath() + u'/' + kFileName);
}

void clsRegistry::LoadPreferences() {
  const std::optional<FolderItem> file = PreferencesFile();
  if (!file || !file->Exists() || file->Directory()) return;
  // The file's dictionary is made by its factory, which a program without
  // the application object (a tool over the core) has not registered.
  ckxDictionary::RegisterFactory();
  try {
    QByteArray data;
    if (const std::optional<RuntimeException> failure = Universals::LoadBinary(file, data)) throw *failure;
    if (data.isEmpty()) return;  // holds nothing to lose
    XmlStreamer stream(QString::fromUtf8(data));
    const QVariant value = stream.GetData(stream.GetRoot(), QStringLiteral("preferences"));
    // The program writes every file with its dictionary. Without one (a
    // damaged name or type), the next store would wipe what the file holds.
    const auto loaded = std::dynamic_pointer_cast<ckxDictionary>(Variant::AsObject(value));
    if (!loaded || loaded->GetXmlType() != ckxDictionary().GetXmlType()) {
      Universals::ThrowError(1, QStringLiteral("An error occured during XML parsing."));
    }
    macPrefs = loaded;
  } catch (const RuntimeException& failure) {
    const QString keptAs = SetAside(*file);
    MessageStrings::MessageBoxLinesAL(
        QStringLiteral("The preferences file could not be loaded due to an error."), failure.ErrorNumber,
        failure.Message,
        keptAs.isEmpty() ? QStringLiteral("The program starts with its default settings.")
                         : QStringLiteral("The damaged file was kept as \"%1\"; the program starts with its default "
                                          "settings.")
                               .arg(keptAs));
  }
}

void clsRegistry::StorePreferences() {
  const std::optional<FolderItem> file = PreferencesFile();
  if (!file) return;
  try {
    if (file->Directory()) {
      Universals::ThrowError(
          2, QStringLiteral("A directory with the same name exists in the location for the preferences file."));
    }
    // A new account may have no configuration folder yet.
    if (const std::optional<FolderItem> folder = file->Parent()) QDir().mkpath(folder->NativePath());
    XmlStreamer stream = CreatePreferencesStream();
    stream.AppendData(stream.GetRoot(), QStringLiteral("preferences"), Variant::FromObject(macPrefs));
    if (const std::optional<RuntimeException> failure =
            Universals::StoreBinary(file, stream.ToString().toUtf8(), kFileName, false)) {
      throw *failure;
    }
  } catch (const RuntimeException& failure) {
    MessageStrings::MessageBoxLinesAL(QStringLiteral("The preferences could not be saved due to an error."),
                                      failure.ErrorNumber, failure.Message);
  }
}

XmlStreamer clsRegistry::CreatePreferencesStream() const {
  XmlStreamer stream;
  const XmlNodeRef root = stream.GetRoot();
  root->SetAttribute(QStringLiteral("type"), kFileName);
  root->SetAttribute(QStringLiteral("version"), QStringLiteral("10"));
  root->SetAttribute(QStringLiteral("application"), QStringLiteral("Alimora"));
  root->SetAttribute(QStringLiteral("applicationversion"), QStringLiteral("10"));
  return stream;
}
