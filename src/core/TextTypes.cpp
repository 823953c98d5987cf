#include "core/TextTypes.h"

namespace TextTypes {

namespace {
FileType pText;
}

void _Initialize() {
  pText.Name = QStringLiteral("text/plain");
  pText.Extensions = QStringLiteral(".text;.txt");
  pText.MacType = QStringLiteral("TEXT");
  pText.MacCreator = QStringLiteral("????");
  pText.MimeType = QString();
  pText.Imported = true;
  pText.ConformsTo = QStringLiteral("public.data, public.content");
  pText.UTI = QStringLiteral("public.text");
}

const FileType& Text() { return pText; }

}  // namespace TextTypes
